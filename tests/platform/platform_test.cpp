/*
 * Runs the platform layer against real files in a data folder, a loopback socket and a recording
 * host in place of the operating system. The fixture builds a Platform from a chosen configuration
 * and keeps a shared pointer to its host, so that a test can compare what reached the host
 * afterwards. Remote values come back as messages, so the fixture's helper has to keep calling
 * begin_frame until its listener has heard one. Message queue, vibration and settings file are
 * tested directly, without a whole Platform.
 */
#include "platform/platform.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/data_folder.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// Keeps opened addresses and rumbles instead of acting on them. It reports no network, so a
// platform whose configuration needs one must say that it is offline.
struct RecordingHost : Host {
    bool has_network() const override { return false; }
    // push_back returns nothing, so the comma operator supplies the `true` that tells the caller
    // the address was opened.
    bool open_url(const std::string& url) override { return urls.push_back(url), true; }
    void rumble(int milliseconds) override { rumbles.push_back(milliseconds); }

    std::vector<std::string> urls;
    std::vector<int> rumbles;
};

// Takes one request, sends `reply`, and then says nothing more.
class OneReplyServer {
public:
    // The port in `address` stays zero, so the system picks a free one; getsockname writes it back
    // and `url` is built from it. The socket listens before the constructor returns, so a client
    // can connect even if the thread has not reached accept yet.
    explicit OneReplyServer(std::string reply) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(socket_, generic, size) | listen(socket_, 1) | getsockname(socket_, generic, &size), 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        thread_ = std::thread([this, reply] {
            client_ = accept(socket_, nullptr, nullptr);
            char request[1024];
            // The connection stays open after the reply, so a client cannot take a close as the
            // end of the body. MSG_NOSIGNAL turns sending to a client that has gone into an error;
            // otherwise SIGPIPE would end the whole test process.
            if (recv(client_, request, sizeof request, 0) > 0) send(client_, reply.data(), reply.size(), MSG_NOSIGNAL);
        });
    }
    // The shutdown wakes an accept that is still waiting, so join returns even if no client ever
    // came. `client_` is written by the thread and may be read here only after the join.
    ~OneReplyServer() {
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(client_);
        close(socket_);
    }

    std::string url;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    int client_ = -1;
    std::thread thread_;
};

struct PlatformTest : testing::Test, DataFolder {
    // The space in the assets path is there to be escaped: page addresses must carry it as %20.
    Platform make(Config config = {}, Os os = Os::other) {
        return Platform(std::move(config), storage, log, "/my assets", {.os = os, .host = host});
    }

    // Listens before it fetches, so that even an immediate answer is heard, then runs frames on
    // this thread until the answer or the deadline comes. The platform lives only for this one
    // call.
    RemoteValuesFetched fetch_remote(const std::string& source) {
        Platform platform = make({.remote_configuration = source});
        std::optional<RemoteValuesFetched> answer;
        const auto listening = platform.messages.listen<RemoteValuesFetched>([&](auto& got) { answer = got; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        platform.remote_values->fetch();
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            platform.begin_frame();
        }
        // With no answer inside three seconds the optional is empty and value() throws, which
        // fails the test.
        return answer.value();
    }

    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

TEST(MessageQueue, DeliversInOrderByTypeAndOnlyWhileSubscribed) {
    MessageQueue queue;
    std::vector<int> heard;
    // The handler posts while it is being called, and such a message waits for the next deliver.
    // The first round hears 1 and 2 and leaves 11 and 12 in the queue; the second hears 11, drops
    // the subscription, and so 12 goes unheard.
    Subscription listening = queue.listen<int>([&](int number) {
        heard.push_back(number);
        queue.post(number + 10);
        if (number == 11) listening.reset();
    });
    queue.post(1);
    queue.post(AppResumed{});
    // Posts from another thread, joined at once so that 2 certainly stands behind 1 in the queue.
    std::jthread([&] { queue.post(2); }).join();

    queue.deliver();
    EXPECT_THAT(heard, ElementsAre(1, 2));
    queue.deliver();
    EXPECT_THAT(heard, ElementsAre(1, 2, 11));
}

TEST_F(PlatformTest, TheSettingsFileIsReadOrRefusedWithItsNameAndTheReason) {
    const auto load = [&] { return Config::load(path("settings.json")); };
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be read")));
    // Pairs of a file's text and words its refusal must contain. An unknown key is refused by
    // name, not ignored, so a slip in a setting's name cannot pass unnoticed.
    for (const auto& [text, reason] : {std::pair{"{", "not a JSON object"},
                                       {R"({"promo_sever": "https://a"})", "no setting \"promo_sever\""},
                                       {R"({"support_email": 5})", "must be a text"},
                                       {R"({"test_ads": "yes"})", "true or false"},
                                       {R"({"promo_server": "file:///etc"})", "http://"}}) {
        put("settings.json", text);
        EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("settings.json"), HasSubstr(reason))));
    }
    put("settings.json", R"({"test_ads": true, "remote_config": "remote.json"})");
    EXPECT_TRUE(load().test_ads);
    // A relative file name is taken from the folder of the settings file, not from the working
    // directory.
    EXPECT_EQ(load().remote_configuration, path("remote.json"));
}

TEST_F(PlatformTest, RemoteValuesAlwaysAnswerWithinThreeSeconds) {
    EXPECT_EQ(fetch_remote("").error, "");
    // A text that spells a number counts as that number, even after a space; another text becomes
    // 0, and null leaves its key out.
    put("good", R"({"a": 1.5, "b": " 2", "c": "word", "d": null})");
    EXPECT_THAT(fetch_remote(path("good")).values, ElementsAre(Pair("a", 1.5), Pair("b", 2), Pair("c", 0)));
    put("list", "[1]");
    EXPECT_THAT(fetch_remote(path("list")).error, HasSubstr("list"));
    EXPECT_THAT(fetch_remote(path("absent")).error, HasSubstr("absent"));

    // The length 7 is exactly that of {"a":3}. The second reply sends one byte of the seven and
    // goes quiet, so the fetch must give up by itself to answer in time. Each temporary server
    // lives until the end of its full expression, and so outlasts the fetch.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n";
    EXPECT_THAT(fetch_remote(OneReplyServer(head + R"({"a":3})").url).values, ElementsAre(Pair("a", 3)));
    EXPECT_THAT(fetch_remote(OneReplyServer(head + "{").url).error, HasSubstr("127.0.0.1"));
}

TEST_F(PlatformTest, WithNothingSetOnlyTheGamesOwnPagesOpenAndNoNetworkIsNeeded) {
    Platform platform = make();
    platform.links.open_store_page();
    platform.links.write_to_support();
    // A local file, a bare path, an option-like word and an address with a line break must all be
    // refused; none may reach the host.
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "https://a\n"}) platform.links.open(url);
    platform.links.open_privacy("en");

    EXPECT_THAT(host->urls, ElementsAre("file:///my%20assets/pages/privacy.html"));
    // The host reports no network in both cases. That counts only once something configured needs
    // one, here the address of the language packs.
    EXPECT_TRUE(platform.device.online());
    EXPECT_FALSE(make({.language_packs_url = "https://packs"}).device.online());
}

TEST_F(PlatformTest, APageOpensInTheChosenLanguageWhereItIsTranslatedAndElseInEnglish) {
    const TempFolder assets;
    // Russian has terms but no privacy page, so open_privacy("ru") must fall back to the English
    // file.
    for (const char* page : {"pages/terms.html", "pages/privacy.html", "pages/ru/terms.html"}) {
        std::filesystem::create_directories((assets.path() / page).parent_path());
        std::ofstream(assets.path() / page) << "<p>";
    }
    Platform platform({}, storage, log, assets.path().string(), {.os = Os::other, .host = host});
    platform.links.open_terms("ru");
    platform.links.open_privacy("ru");
    platform.links.open_terms("en");
    const std::string folder = "file://" + assets.path().string();
    EXPECT_THAT(host->urls, ElementsAre(folder + "/pages/ru/terms.html", folder + "/pages/privacy.html",
                                        folder + "/pages/terms.html"));
}

TEST_F(PlatformTest, LinksFollowTheSettingsAndThePlatform) {
    // With a promo server set, pages come from there and not from the assets, and the chosen
    // language does not show in the address. Os::ios selects the second store page.
    Platform platform = make({.promo_server = "https://promo",
                              .support_email = "us@home",
                              .store_page_android = "market://a",
                              .store_page_ios = "https://i"},
                             Os::ios);
    platform.links.open_store_page();
    platform.links.write_to_support();
    platform.links.open_terms("ru");
    EXPECT_THAT(host->urls, ElementsAre("https://i", "mailto:us@home",
                                        "https://promo/link_dir.php?bundle=com.tarnwick.corvello&lnk=terms"));
}

TEST_F(PlatformTest, VibrationPatternsPauseRepeatAndObeyTheSwitch) {
    Vibration vibration(*host);
    // Takes the recorded rumbles and leaves the list empty, so each check sees only its own
    // frames.
    const auto felt_in = [&](int frames) {
        while (frames--) vibration.advance_frame();
        return std::exchange(host->rumbles, {});
    };
    // Pauses and rumbles alternate, beginning with a pause: none, rumble 20, wait 60, rumble 30.
    vibration.pattern("0,20,60,30");
    EXPECT_THAT(felt_in(2), ElementsAre(20));
    EXPECT_THAT(felt_in(30), ElementsAre(30));

    // The second argument is the index to repeat from. Index 2 replays the pair 50,40, so the 5 is
    // felt once.
    vibration.pattern("0,5,50,40", 2);
    EXPECT_THAT(felt_in(8), ElementsAre(5, 40, 40, 40));
    // This pattern repeats but takes no time, so advancing a frame must still come to an end.
    vibration.pattern("0,0", 0);
    EXPECT_THAT(felt_in(1), ElementsAre());

    vibration.pattern("10,20", 0);
    // Switching off silences the pattern already running as well as the pulse asked for
    // afterwards.
    vibration.enable(false);
    vibration.pulse(22);
    EXPECT_THAT(felt_in(5), ElementsAre());
}

TEST_F(PlatformTest, ReportsGoToTheDataFolderAndAFailureToWriteThemIsToldOnce) {
    Platform platform = make();
    platform.analytics.report("plain", "");
    platform.analytics.report("nested", R"({"a":"b"})");
    log.fault("it broke");
    EXPECT_EQ(contents("analytics.jsonl"),
              "{\"name\":\"plain\"}\n{\"name\":\"nested\",\"parameters\":{\"a\":\"b\"}}\n");
    EXPECT_EQ(contents("crash.log"), "fault: it broke\n");

    storage.remove("crash.log");
    // A folder in the file's place makes each write fail, yet the two notes together give one
    // warning. The file has to be removed first, or the folder could not take its name.
    std::filesystem::create_directory(path("crash.log"));
    log.note("one");
    log.note("two");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("crash.log")));
}

}  // namespace
}  // namespace tt
