/*
 * Runs whole games against a real HTTPS server on loopback and checks the menu, the cache folder
 * and the request counters. The fixture makes its own certificates, has the game's host trust one
 * of them, and passes requests to two handlers that a test can replace at will. Each player reads
 * the server's address from a config file, so data goes from the list to the icon, into the cache
 * under data/quellan, and on to the button in the menu. Waits that depend on the server sleep a
 * little in each frame, because game frames pass faster than answers arrive.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <fstream>

#include "engine/graphics/image.h"
#include "engine/storage/storage.h"
#include "services/promotion/promo_button.h"
#include "services/promotion/promo_fetcher.h"
#include "services/promotion/promo_library.h"
#include "support/player.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using Status = Promotion::Status;

constexpr const char* icon_file = "assets/sd/menu_assets/promo/test_games/test_game_2.png";
constexpr const char* game_link = "https://games.example/details?id=com.tarnwick.lumo&hl=en";
constexpr const char* playable_started = R"({"halvory":{"enter_playable":"quellan_tap_enter"}})";

// A key and a certificate for 127.0.0.1, signed by itself.
struct Certificate {
    // The signature must come last, as it covers the names, dates, key and extensions set before
    // it, and a later change would make it invalid. Subject and issuer share one name because the
    // certificate vouches for itself.
    Certificate() {
        X509_NAME* name = X509_get_subject_name(x509.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(x509.get(), name);
        // Valid from now for 3600 s. It is made afresh for each test, so no stored certificate can
        // run out.
        X509_gmtime_adj(X509_getm_notBefore(x509.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
        X509_set_pubkey(x509.get(), key.get());
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        // The certificate is passed as both issuer and subject, matching the signature it gets
        // from its own key.
        X509V3_set_ctx(&context, x509.get(), x509.get(), nullptr, nullptr, 0);
        // The alternative name is what a client compares with the address it connects to, and
        // CA:TRUE lets the certificate act as the authority in a file of trusted ones.
        for (const auto& [id, value] :
             {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
            // X509_add_ext stores a copy, so the extension made here still has to be freed. The -1
            // appends it after those already there.
            X509_add_ext(x509.get(), extension, -1);
            X509_EXTENSION_free(extension);
        }
        X509_sign(x509.get(), key.get(), EVP_sha256());
    }

    // Writes the certificate without its key, which is all a client needs to check the server.
    void write_pem(const fs::path& file) const {
        std::FILE* out = std::fopen(file.c_str(), "w");
        PEM_write_X509(out, x509.get());
        std::fclose(out);
    }

    // Both members exist before the constructor's body runs, which then fills in the empty
    // certificate. The key pair is new for each object, so two certificates never match.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> x509{X509_new(), X509_free};
};

// Trusts the test's own certificate, and has the apps it is told of.
class TestHost : public Host {
public:
    explicit TestHost(fs::path certificates) : certificates_(std::move(certificates)) {}
    std::string trusted_certificates() const override { return certificates_; }
    bool is_installed(const std::string& bundle) const override { return installed.contains(bundle); }

    // Open to the tests, which change it through the shared host between one player and the next.
    std::set<std::string> installed;

private:
    fs::path certificates_;
};

// Listens on a free loopback port while it lives.
class Listening {
public:
    // The port is bound before the thread starts, and the loop holds the constructor until the
    // server is running, so url() can be used as soon as the object exists.
    explicit Listening(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind return. The thread is joined right after this body, and
    // without the stop that join would wait for ever.
    ~Listening() { server_.stop(); }
    std::string url() const { return fmt::format("https://127.0.0.1:{}", port_); }

private:
    httplib::Server& server_;
    int port_;
    // Declared last, so it starts only once the port is bound, and is joined before the other
    // members go.
    std::jthread thread_{[this] { server_.listen_after_bind(); }};
};

using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

class PromoServer : public testing::Test {
protected:
    PromoServer() {
        // Only this certificate gets into the file that the host names, so the stranger's stays
        // untrusted.
        trusted.write_pem(folder.path() / "trusted.pem");
        host->installed.clear();
        // Both servers share the routes and counters, so a request that got through to the
        // impostor would show up too. The handlers are looked up at each request, which lets a
        // test swap them while the server runs.
        for (httplib::SSLServer* each : {&server, &impostor}) {
            each->Get("/get_promo.php", [this](const auto& request, auto& response) {
                ++list_requests;
                asked_name = request.get_param_value("name");
                list_answer(request, response);
            });
            each->Get("/icon.png", [this](const auto& request, auto& response) {
                ++icon_requests;
                icon_answer(request, response);
            });
        }
    }

    // Doubled braces are fmt's way to write a single one. The pause of 100 is deliberately above
    // the 60 s that the game allows. Tests compare the cached file with this text byte for byte.
    static std::string list(std::string_view img, std::string_view link = game_link) {
        return fmt::format(R"({{"sec": 6, "pause": 100, "ads": [{{"img": "{}", "link": "{}"}}]}})", img, link);
    }
    std::string icon_url() const { return listening.url() + "/icon.png"; }

    // Writes the config anew at each call, and without an address it names the trusted server. The
    // data folder stays the same, so a second player in one test starts with the first one's cache
    // unless the test removes it.
    PlayerSetup setup(const std::string& server_url = "") {
        std::ofstream(folder.path() / "config.json")
            << nlohmann::json{{"promo_server", server_url.empty() ? listening.url() : server_url}}.dump();
        return {.options = {.game = {.data_dir = folder.path() / "data", .config = folder.path() / "config.json"},
                            .host = host}};
    }

    // The server answers in its own time, which the game's frames would outrun.
    [[nodiscard]] static bool until(Player& player, const std::function<bool()>& done, int most_frames) {
        // The limit counts game frames and not real time, and each frame takes at least the
        // millisecond slept here.
        return player.wait_until(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return done();
            },
            most_frames);
    }

    // The result is empty while the menu has no promo, so a wait has to test it before it reads
    // visible.
    static Ref<PromoButton> button(const Player& player) { return player.game().find<PromoButton>(); }
    bool cached(std::string_view name) const { return fs::exists(folder.path() / "data" / name); }
    // is_empty throws for a missing folder, so exists has to be asked first. An empty folder
    // counts as having no icons.
    bool has_icons() const {
        return fs::exists(folder.path() / "data/quellan/icons") && !fs::is_empty(folder.path() / "data/quellan/icons");
    }

    // The failure is noted, and the list is asked for again 10 s later, not before, failing likewise.
    static void expect_retry_after_ten_seconds(Player& player) {
        int failures = 0;
        // Other warnings may come up in the same run, so only those that start with this text are
        // counted.
        player.game().log.warning.connect([&](std::string_view text) { failures += text.starts_with("promo server"); });
        // A failed assertion leaves only this helper, and the calling test goes on with its own
        // checks.
        ASSERT_TRUE(until(
            player, [&] { return failures == 1; }, seconds(20)));
        // Stops one frame short of the ten seconds, the last moment at which a second failure
        // would be too early.
        player.wait(seconds(10) - 1);
        EXPECT_EQ(failures, 1) << "too soon";
        EXPECT_TRUE(until(
            player, [&] { return failures == 2; }, seconds(20)));
        EXPECT_EQ(player.game().state<Promotion>().status, Status::need_update);
    }

    // The order of the members matters. The host's path comes from the folder and the servers need
    // the certificates. The listener comes last, so the handlers and counters exist before it
    // starts and outlive its thread.
    TempFolder folder;
    std::string png = read_whole_file(icon_file).value();
    Certificate trusted;
    Certificate stranger;
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>(folder.path() / "trusted.pem");
    Handler list_answer = [this](const auto&, auto& response) { response.set_content(list(icon_url()), "text/json"); };
    Handler icon_answer = [this](const auto&, auto& response) { response.set_content(png, "image/png"); };
    // Raised on the server's threads and read on the test's, hence atomic.
    std::atomic<int> list_requests = 0;
    std::atomic<int> icon_requests = 0;
    std::string asked_name;
    httplib::SSLServer server{trusted.x509.get(), trusted.key.get()};
    httplib::SSLServer impostor{stranger.x509.get(), stranger.key.get()};
    Listening listening{server};
};

TEST_F(PromoServer, ThePromoComesFromTheServerThroughTheCacheAndItsTapOpensItsLink) {
    Player player(setup());
    ASSERT_TRUE(until(
        player, [&] { return button(player) && button(player)->visible; }, seconds(30)));
    EXPECT_EQ(asked_name, "com.tarnwick.corvello");
    // The list is cached exactly as it was sent, not written out again from its parsed form.
    EXPECT_EQ(read_whole_file(folder.path() / "data/quellan/quellan.json"), list(icon_url()));
    EXPECT_EQ(read_whole_file(folder.path() / "data/quellan/icons/0.png"), png);
    // One request for each shows that nothing was fetched twice by the time the promo is on show.
    EXPECT_EQ(list_requests, 1);
    EXPECT_EQ(icon_requests, 1);

    player.wait(seconds(1));
    player.tap(*button(player));
    EXPECT_THAT(player.seen("url"), Contains(game_link));
    ASSERT_TRUE(until(
        player, [&] { return !button(player)->visible; }, seconds(5)))
        << "it goes after its loop";
    // Drops the link opened by the first tap, which would otherwise be taken for the second one's.
    player.forget_events();
    player.tap(*button(player));
    EXPECT_TRUE(player.seen("url").empty()) << "gone, it takes no touches";
    // Still hidden after 59 s and back within 2 s more, which brackets the 60 s limit between the
    // two checks.
    player.wait(seconds(59));
    EXPECT_FALSE(button(player)->visible) << "a pause of 100 s is cut to 60 s";
    EXPECT_TRUE(until(
        player, [&] { return button(player)->visible; }, seconds(2)));
}

// A server that offers more than the menu can show fills the cache, and then is asked for nothing more.
TEST_F(PromoServer, TheCacheKeepsNoMorePromosOrIconBytesThanTheMenuCanShow) {
    nlohmann::json ads = nlohmann::json::array();
    // Each promo has its own icon address and bundle, so none can pass for a repeat of another.
    // The number has to stay above most_promos, or the first round would never reach that limit.
    for (int promo = 0; promo < 60; ++promo) {
        ads.push_back({{"img", fmt::format("{}?n={}", icon_url(), promo)},
                       {"link", fmt::format("https://games.example/details?id=com.tarnwick.g{}", promo)}});
    }
    const std::string long_list = nlohmann::json{{"sec", 6}, {"pause", 10}, {"ads", ads}}.dump();
    list_answer = [&](const auto&, auto& response) { response.set_content(long_list, "text/json"); };

    // Random pixels hardly compress, so the PNG stays near its raw 400 * 400 * 4 = 640,000 bytes
    // and a few of them use up the byte limit.
    Image noise{.width = 400, .height = 400};
    Random random(7);
    for (int byte = 0; byte < 400 * 400 * 4; ++byte) noise.pixels.push_back(random.between(0, 255));
    ASSERT_TRUE(write_png(folder.path() / "noise.png", noise));
    const std::string big_png = read_whole_file(folder.path() / "noise.png").value();
    // Whole division drops the icon that would fit only in part. The assertion makes sure that the
    // second round is stopped by the bytes and not by the number of promos.
    const std::size_t big_icons_that_fit = most_icon_bytes / big_png.size();
    ASSERT_LT(big_icons_that_fit, most_promos);

    // Small icons run into the promo limit and large ones into the byte limit. Each round starts
    // with an empty cache and a counter at zero.
    for (const auto& [icon, kept] : {std::pair{png, most_promos}, {big_png, big_icons_that_fit}}) {
        SCOPED_TRACE(icon.size());
        fs::remove_all(folder.path() / "data");
        icon_requests = 0;
        icon_answer = [&](const auto&, auto& response) { response.set_content(icon, "image/png"); };
        Player player(setup());
        // Reaching the promo limit needs no further request, but an icon's size shows only once it
        // is fetched. If 6 large icons fit, 7 are asked for.
        const int asked = static_cast<int>(kept == most_promos ? kept : kept + 1);  // and the one that did not fit
        // While there is no list file this parses {}, whose absent ads become null with size 0, so
        // the wait simply goes on.
        const auto cached_list = [&] {
            const auto text = read_whole_file(folder.path() / "data/quellan/quellan.json");
            return nlohmann::json::parse(text.value_or("{}"))["ads"].size();
        };
        ASSERT_TRUE(until(
            player, [&] { return icon_requests == asked && cached_list() == kept; }, seconds(60)));
        // This wait is meant to run out, giving a surplus request five seconds to show itself. Its
        // result is dropped on purpose, as the check after it decides.
        std::ignore = until(
            player, [&] { return icon_requests > asked; }, seconds(5));
        EXPECT_EQ(icon_requests, asked);
        EXPECT_TRUE(button(player));
        std::size_t icons = 0, bytes = 0;
        for (const auto& entry : fs::directory_iterator(folder.path() / "data/quellan/icons")) {
            ++icons;
            bytes += fs::file_size(entry);
        }
        EXPECT_EQ(icons, kept);
        EXPECT_LE(bytes, most_icon_bytes);
    }
}

TEST_F(PromoServer, AnInstalledGameOrOneWithoutAUsableLinkIsNotShown) {
    // This is the bundle inside game_link, so the fixture's usual promo now counts as installed.
    host->installed.insert("com.tarnwick.lumo");
    Player player(setup());
    // The icon is fetched even for an installed game. Waiting for its file shows that the missing
    // button is not just a download still on its way.
    ASSERT_TRUE(until(
        player, [&] { return cached("quellan/icons/0.png"); }, seconds(30)));
    player.wait(seconds(10));
    EXPECT_FALSE(player.game().exists<PromoButton>());

    host->installed.clear();
    list_answer = [this](const auto&, auto& response) {
        response.set_content(list(icon_url(), "file:///etc/passwd"), "text/json");
    };
    Player later(setup());
    // The count runs on from the first player, so 2 means that this one has asked for the list
    // itself.
    ASSERT_TRUE(until(
        later, [&] { return list_requests == 2; }, seconds(30)));
    later.wait(seconds(10));
    EXPECT_FALSE(later.game().exists<PromoButton>());
}

TEST_F(PromoServer, TheShopGamesPromoStaysInTheMenuOnlyHidesAndReportsItsPlayable) {
    list_answer = [this](const auto&, auto& response) {
        // Only the bundle differs from the usual list: this one leads to a playable, so its tap
        // must open no address.
        response.set_content(list(icon_url(), "market://details?id=com.tarnwick.pelk"), "text/json");
    };
    Player player(setup());
    ASSERT_TRUE(until(
        player, [&] { return button(player) && button(player)->visible; }, seconds(30)));
    player.forget_events();
    player.tap(*button(player));
    EXPECT_TRUE(until(
        player, [&] { return !button(player)->visible; }, seconds(5)));
    EXPECT_EQ(player.room(), Room::menu);
    EXPECT_TRUE(player.seen("url").empty());
    // ElementsAre allows exactly one event, so reporting the tap twice would fail as well.
    EXPECT_THAT(player.analytics("playable_v2"), testing::ElementsAre(playable_started));
}

TEST_F(PromoServer, AnErrorAnswerOrAListWithoutItsTimesTurnsPromosOffForTheRunAndIsNotKept) {
    // Both answers are sound JSON sent with a success status. They count as the server's final
    // word and not as a failure, so there is no retry.
    for (const char* answer : {R"({"err": "unknown game"})", R"({"pause": 20, "ads": []})"}) {
        SCOPED_TRACE(answer);
        fs::remove_all(folder.path() / "data");
        list_requests = 0;
        list_answer = [answer](const auto&, auto& response) { response.set_content(answer, "text/json"); };
        Player player(setup());
        ASSERT_TRUE(until(
            player, [&] { return player.game().state<Promotion>().status == Status::off; }, seconds(20)));
        // Entering the menu again and waiting three times the ten-second retry gives a second
        // request every chance to come.
        player.enter(Room::menu);
        player.wait(seconds(30));
        EXPECT_EQ(list_requests, 1);
        EXPECT_FALSE(player.game().exists<PromoButton>());
        EXPECT_FALSE(cached("quellan"));
    }
}

TEST_F(PromoServer, ABadAnswerIsRefusedRetriedEveryTenSecondsAndLeavesNothing) {
    // Spaces after the closing brace are still valid JSON, so only the length, over 64 KiB, can be
    // the reason to refuse this list.
    const std::string big_list = list(icon_url()) + std::string(64 * 1024, ' ');
    // A handler left empty keeps the good one in place, so each row spoils either the list or the
    // icon but not both.
    const struct {
        const char* name;
        Handler list;
        Handler icon;
    } cases[] = {
        {"broken list", [](const auto&, auto& response) { response.set_content(R"({"sec": 6, "pa)", "text/json"); }},
        {"status 500", [](const auto&, auto& response) { response.status = 500; }},
        {"too long a list", [&](const auto&, auto& response) { response.set_content(big_list, "text/json"); }},
        {"no PNG", {}, [](const auto&, auto& response) { response.set_content("GIF89a not a png", "image/png"); }},
        {"too big an icon",
         {},
         [&](const auto&, auto& response) { response.set_content(png + std::string(1024 * 1024, 'x'), "image/png"); }},
        {"a cut icon",
         {},
         [&](const auto&, auto& response) {
             // Promises the icon's full size but sends only half of it. The next call starts past
             // 0 and returns false, which ends the answer short of its promised length.
             response.set_content_provider(png.size(), "image/png", [&](size_t at, size_t, httplib::DataSink& sink) {
                 return at == 0 && sink.write(png.data(), png.size() / 2);
             });
         }},
    };
    // Kept aside so that a row's bad handler can be undone before the next row.
    const Handler good_list = list_answer;
    const Handler good_icon = icon_answer;
    for (const auto& [name, bad_list, bad_icon] : cases) {
        SCOPED_TRACE(name);
        if (bad_list) list_answer = bad_list;
        if (bad_icon) icon_answer = bad_icon;
        fs::remove_all(folder.path() / "data");
        list_requests = 0;
        Player player(setup());
        expect_retry_after_ten_seconds(player);
        EXPECT_FALSE(has_icons());
        EXPECT_FALSE(player.game().exists<PromoButton>());
        // With a bad icon the list itself was good, so its file is only ruled out for the rows
        // that spoil the list.
        if (bad_list) {
            EXPECT_FALSE(cached("quellan/quellan.json"));
        }
        list_answer = good_list;
        icon_answer = good_icon;
    }
}

TEST_F(PromoServer, AnUntrustedCertificateIsRefused) {
    // The impostor serves the same routes, and its certificate names the same address, so trust is
    // all that sets it apart.
    const Listening elsewhere(impostor);
    Player player(setup(elsewhere.url()));
    expect_retry_after_ten_seconds(player);
    // The connection fails before a list arrives, so no icon address is ever learnt and nothing
    // reaches the cache.
    EXPECT_EQ(icon_requests, 0);
    EXPECT_FALSE(cached("quellan"));
}

TEST_F(PromoServer, AnIconOffASecureAddressIsNeverFetched) {
    list_answer = [this](const auto&, auto& response) {
        // The list is well formed and comes over HTTPS, and only the icon's own address is plain
        // http.
        response.set_content(list("http://127.0.0.1:1/icon.png"), "text/json");
    };
    Player player(setup());
    // The fetcher's absence marks the end of the round. The 30 s after it then show that a refused
    // address, unlike a failed download, brings no retry.
    ASSERT_TRUE(until(
        player, [&] { return list_requests == 1 && !player.game().exists<PromoFetcher>(); }, seconds(20)));
    player.wait(seconds(30));
    EXPECT_EQ(list_requests, 1);
    EXPECT_EQ(icon_requests, 0);
    EXPECT_FALSE(has_icons());
    EXPECT_FALSE(player.game().exists<PromoButton>());
}

TEST_F(PromoServer, AFailedFetchLeavesTheCacheAsItWas) {
    {
        // This player fills the cache and is gone at the closing brace, so the next one finds only
        // what is on disk.
        Player first(setup());
        ASSERT_TRUE(until(
            first, [&] { return cached("quellan/icons/0.png"); }, seconds(30)));
    }
    // The data folder is not cleared here, so the failing run starts with a full cache that it
    // could spoil.
    list_answer = [](const auto&, auto& response) { response.status = 503; };
    Player again(setup());
    expect_retry_after_ten_seconds(again);
    EXPECT_EQ(read_whole_file(folder.path() / "data/quellan/quellan.json"), list(icon_url()));
    EXPECT_EQ(read_whole_file(folder.path() / "data/quellan/icons/0.png"), png);
}

}  // namespace
}  // namespace tt
