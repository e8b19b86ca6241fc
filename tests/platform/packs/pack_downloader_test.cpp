/*
 * Runs a PackDownloader against a tiny German pack, taken from a folder or from a server on the
 * loopback interface, and checks that it ends up installed whole or not at all. publish() builds
 * the archive and its manifest, download() turns frames until the news is no longer of progress,
 * and expect_failure() wants an error, its reason in the log and nothing left behind. The
 * fixture's messages carry each piece of news into heard, and warnings gathers the log. Servers
 * run on a thread of their own while a Listening lives.
 */
#include "platform/packs/pack_downloader.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <zip.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "engine/storage/storage.h"
#include "platform/messages.h"
#include "platform/packs/pack_archive.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using Result = PackAnswer::Result;
using Status = PackMessage::Status;

struct Entry {
    std::string name;
    std::string bytes;
    zip_uint32_t mode = S_IFREG | 0644;
};

// Listens on a free loopback port while it lives.
class Listening {
public:
    // Binding comes first, so the port is known before the thread starts; the loop then waits
    // until requests can be answered.
    explicit Listening(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        while (!server.is_running()) std::this_thread::yield();
    }
    // The thread's destructor joins it, which would wait forever if the server were not stopped
    // first.
    ~Listening() { server_.stop(); }
    std::string url(std::string_view scheme = "http") const { return fmt::format("{}://127.0.0.1:{}", scheme, port_); }

private:
    httplib::Server& server_;
    int port_;
    // Declared last, so that server_ is set and the port bound before the thread uses them.
    std::jthread thread_{[this] { server_.listen_after_bind(); }};
};

struct PackDownloaderTest : testing::Test {
    PackDownloaderTest() {
        log.warning.connect([this](std::string_view warning) { warnings += warning; });
        publish({{"hello.ogg", "hallo"}, {"bye.ogg", "tschuess"}});
        server.set_mount_point("/", shipped.path());
    }

    // Makes the German pack of the shipped folder, which the server serves too, or of another server's folder.
    void publish(
        const std::vector<Entry>& entries, void (*falsify)(PackDescription&) = [](PackDescription&) {},
        const fs::path& folder = {}) {
        const fs::path place = folder.empty() ? shipped.path() : folder;
        PackDescription pack;
        nlohmann::json files = nlohmann::json::object();
        zip_t* zip = zip_open((place / "de.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes, mode] : entries) {
            // libzip does not copy the buffer and reads it only in zip_close(), so the entries
            // have to live until then.
            const auto index =
                zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
            // The upper sixteen bits of the attributes hold the Unix mode, through which an entry
            // can be a link.
            zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, mode << 16);
            pack.unpacked_size += bytes.size();
            files[name] = sha256(bytes);
        }
        zip_close(zip);
        archive = *read_whole_file(place / "de.zip");
        pack.size = archive.size();
        pack.crc32 = checksum(archive);
        // The true figures are changed just before they go into the manifest, so the archive stays
        // as it was and the manifest alone is wrong.
        falsify(pack);
        const nlohmann::json manifest{{"packs",
                                       {{"de",
                                         {{"size", pack.size},
                                          {"crc32", pack.crc32},
                                          {"unpacked_size", pack.unpacked_size},
                                          {"files", files}}}}}};
        std::ofstream(place / "manifest.json") << manifest.dump();
    }

    // Sends half of the archive, then hangs up or falls silent.
    void serve_half(bool hang_up) {
        // The mounted folder is asked before the handler, so the file has to go for the handler to
        // be reached.
        fs::remove(shipped.path() / "de.zip");
        server.Get("/de.zip", [=, this](const httplib::Request&, httplib::Response& response) {
            // The full size is promised, half is written when at is 0, and later calls write
            // nothing: false ends the connection, true keeps it open and silent.
            response.set_content_provider(archive.size(), "application/zip", [=, this](size_t at, size_t, auto& sink) {
                if (at == 0) return sink.write(archive.data(), archive.size() / 2);
                std::this_thread::sleep_for(5ms);
                return !hang_up;
            });
        });
    }

    // An empty url installs from the shipped folder; patience is how long a download may stall
    // before it fails.
    PackDownloader downloader(std::string url = "", std::chrono::milliseconds patience = 20s) {
        return {{shipped.path(), std::move(url), patience}, storage, messages};
    }

    void frame(PackDownloader& packs) {
        packs.advance_frame();
        messages.deliver();
        std::this_thread::sleep_for(1ms);
    }

    // Takes an rvalue so that a temporary will do, but moves nothing out of it; the caller may use
    // the object afterwards. The loop has no limit of its own and relies on the downloader to end.
    Status download(PackDownloader&& packs) {
        heard.clear();
        warnings.clear();
        EXPECT_EQ(packs.start_download("de").result, Result::start);
        while (heard.empty() || heard.back().status == Status::download) frame(packs);
        return heard.back().status;
    }

    void expect_failure(PackDownloader&& packs, std::string_view reason) {
        EXPECT_EQ(download(std::move(packs)), Status::error) << reason;
        EXPECT_THAT(warnings, HasSubstr(std::string(reason)));
        expect_nothing_left();
    }

    void expect_nothing_left() {
        for (const auto& entry : fs::recursive_directory_iterator(data.path())) {
            // The empty packs folder may stay, a file or a half-installed language may not.
            EXPECT_EQ(entry.path(), data.path() / "packs");
        }
    }

    TempFolder shipped;
    TempFolder data;
    Log log;
    Storage storage{data.path(), log};
    MessageQueue messages;
    std::vector<PackMessage> heard;
    // Declared after heard, which its callback fills, and therefore gone before it.
    Subscription subscription =
        messages.listen<PackMessage>([this](const PackMessage& news) { heard.push_back(news); });
    std::string warnings;
    std::string archive;
    httplib::Server server;
};

TEST_F(PackDownloaderTest, InstallsFromTheShippedFolderInAFixedNumberOfFrames) {
    EXPECT_FALSE(downloader().has_pack("de"));
    ASSERT_EQ(download(downloader()), Status::complete);

    ASSERT_EQ(heard.size(), PackDownloader::shipped_install_frames);
    EXPECT_LT(heard.front().downloaded_size, archive.size() / 2);
    // The last message is the completion, so the one before it has to show the whole archive.
    EXPECT_EQ(heard.rbegin()[1].downloaded_size, archive.size());
    EXPECT_EQ(storage.read("packs/de/hello.ogg"), "hallo");
    EXPECT_EQ(downloader().start_download("de").result, Result::ready);
}

TEST_F(PackDownloaderTest, RefusesLanguagesThatHaveNoPack) {
    for (const char* code : {"en", "nl", "", "../de"}) {
        // Nothing is expected to answer at this port, so not_found has to come from the code
        // alone.
        EXPECT_EQ(downloader("http://127.0.0.1:1").start_download(code).result, Result::not_found) << code;
    }
    EXPECT_EQ(downloader().start_download("fr").result, Result::not_found) << "the manifest lacks it";
}

TEST_F(PackDownloaderTest, ReplacesAPackThatIsOutdatedOrHasLostAFile) {
    download(downloader());
    // Each downloader() is a new object, so what scan() finds has to outlast the one that ran it.
    downloader().scan();
    EXPECT_EQ(downloader().scanned_configuration_id(), downloader().configuration_id());

    publish({{"hello.ogg", "servus"}});
    EXPECT_NE(downloader().scanned_configuration_id(), downloader().configuration_id());
    EXPECT_EQ(download(downloader()), Status::complete);
    EXPECT_EQ(storage.read("packs/de/hello.ogg"), "servus");
    // The new pack takes the old one's place as a whole, so a file it lacks disappears.
    EXPECT_FALSE(storage.exists("packs/de/bye.ogg"));

    storage.remove("packs/de/hello.ogg");
    EXPECT_FALSE(downloader().has_pack("de"));
}

TEST_F(PackDownloaderTest, DownloadsFromAServer) {
    const Listening listening(server);
    PackDownloader packs({shipped.path(), listening.url()}, storage, messages);
    EXPECT_EQ(download(std::move(packs)), Status::complete);
    EXPECT_TRUE(packs.has_pack("de"));
    EXPECT_EQ(storage.read("packs/de/bye.ogg"), "tschuess");
}

TEST_F(PackDownloaderTest, RefusesAnArchiveThatIsUnsafeOrNotAsPromised) {
    const Listening listening(server);
    const Entry voice{"a.ogg", std::string(100'000, 'a')};
    // The bad entry comes second, after 100'000 good bytes, so a failure must also clear away
    // anything already unpacked. Counted from packs/de, the first path climbs out of sub, de and
    // packs into the data folder itself. With unpacked_size one too low, 100'001 bytes meet a
    // promise of 100'000.
    const struct {
        Entry second;
        void (*falsify)(PackDescription&);
        std::string_view reason;
    } cases[] = {
        {{"sub/../../../settings.ini", "x"}, [](PackDescription&) {}, "leaves the pack"},
        {{data.path() / "settings.ini", "x"}, [](PackDescription&) {}, "leaves the pack"},
        {{"b.ogg", "/etc/passwd", S_IFLNK | 0777}, [](PackDescription&) {}, "a link"},
        {{"b.ogg", "x"}, [](PackDescription& pack) { --pack.unpacked_size; }, "more data"},
        {{"b.ogg", "x"}, [](PackDescription& pack) { ++pack.crc32; }, "checksum"},
        {{"b.ogg", "x"}, [](PackDescription& pack) { ++pack.size; }, "size is wrong"},
        {{"b.ogg", "x"}, [](PackDescription& pack) { --pack.size; }, "longer"},
        {{"b.ogg", "x"}, [](PackDescription& pack) { pack.unpacked_size = largest_pack + 1; }, "manifest is damaged"},
    };
    for (const auto& [second, falsify, reason] : cases) {
        publish({voice, second}, falsify);
        expect_failure(downloader(listening.url()), reason);
    }
}

// Its server vouches for each of these with a manifest that matches the archive.
TEST_F(PackDownloaderTest, RefusesAPackThatDiffersFromTheListThatCameWithTheGame) {
    const TempFolder elsewhere;
    httplib::Server impostor;
    impostor.set_mount_point("/", elsewhere.path());
    const Listening listening(impostor);
    const struct {
        std::vector<Entry> entries;
        std::string_view reason;
    } cases[] = {
        {{{"hello.ogg", "hallo"}}, "lacks bye.ogg"},
        {{{"hello.ogg", "servus"}, {"bye.ogg", "tschuess"}}, "differs: hello.ogg"},
        {{{"hello.ogg", "hallo"}, {"bye.ogg", "tschuess"}, {"more/bye.ogg", "mehr"}}, "should not have: more/bye.ogg"},
    };
    for (const auto& [entries, reason] : cases) {
        // Published elsewhere, so the list in the shipped folder still names hello.ogg and bye.ogg
        // as first made.
        publish(
            entries, [](PackDescription&) {}, elsewhere.path());
        expect_failure(downloader(listening.url()), reason);
    }
}

TEST_F(PackDownloaderTest, ARefusedConnectionAnErrorStatusAndACutEndInError) {
    serve_half(true);
    const Listening listening(server);
    expect_failure(downloader("http://127.0.0.1:1"), "connect");
    expect_failure(downloader(listening.url() + "/elsewhere"), "HTTP response code");
    expect_failure(downloader(listening.url()), "partial");
}

TEST_F(PackDownloaderTest, AStalledDownloadCanBeCancelledAndEndsInErrorByItself) {
    serve_half(false);
    const Listening listening(server);
    PackDownloader packs = downloader(listening.url());
    packs.start_download("de");
    while (heard.empty() || heard.back().downloaded_size == 0) frame(packs);
    EXPECT_EQ(heard.back().total_size, archive.size());
    EXPECT_EQ(heard.back().downloaded_size, archive.size() / 2);

    heard.clear();
    packs.cancel_download();
    // Three frames show that the cancel is told once and that nothing follows it.
    for (int i = 0; i < 3; ++i) frame(packs);
    EXPECT_THAT(heard, testing::ElementsAre(testing::Field(&PackMessage::status, Status::cancel)));
    expect_nothing_left();

    expect_failure(downloader(listening.url(), 200ms), "stalled");
}

TEST_F(PackDownloaderTest, DoesNotTrustASelfSignedCertificate) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same and the certificate is signed with its own key, so no
    // authority stands behind it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, since the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    impostor.set_mount_point("/", shipped.path());
    const Listening listening(impostor);
    expect_failure(downloader(listening.url("https")), "certificate");
}

}  // namespace
}  // namespace tt
