// Downloads and table loads against a real HTTP server on loopback.
#include "engine/assets/download_manager.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "foundation/bundles/bundle_loaders.h"
#include "foundation/bundles/downloader.h"
#include "foundation/tables/table_loader.h"
#include "foundation/tables/tables.h"

#include "tests/foundation/foundation_test.h"
#include "tests/support/zip_file.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/sha.h>

namespace Vyperon {
namespace {

using Files = std::map<std::string, std::string>;
using enum EBunldeName;

// Builds the index that promises each bundle's size and its SHA-256 in lower-case hex, two digits
// a byte. Both come from the bytes given here, so a test breaks the promise by serving other bytes
// afterwards.
std::string IndexOf(const Files& bundles) {
    std::vector<std::string> entries;
    for (const auto& [file, bytes] : bundles) {
        std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
        SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
        entries.push_back(fmt::format(R"({{"File": "{}", "Size": {}, "Sha256": "{:02x}"}})", file, bytes.size(),
                                      fmt::join(digest, "")));
    }
    return fmt::format("[{}]", fmt::join(entries, ","));
}

// Serves the built bundles, except where a test has put an answer of its own.
class BundlesTest : public FoundationTest {
protected:
    using Handler = httplib::Server::Handler;

    // Order matters: binding picks a free port, which the address needs, and Restart hands that
    // address on, so it waits until the server is running.
    BundlesTest() {
        server_.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // The server runs this on threads of its own while the test changes answers and reads
            // counts. The lock is held during the answer too, so a handler that calls Answer or
            // Requests would deadlock.
            const std::scoped_lock lock(mutex_);
            // The path without its leading slash. A query string is not part of it, so all calls
            // to one service count under one name.
            const std::string file = request.matches[1];
            ++requests_[file];
            if (answers_.contains(file))
                answers_[file](request, response);
            else
                Bytes(ReadFile(InstallDirectory() / "bundles" / file).value())(request, response);
        });
        url = fmt::format("http://127.0.0.1:{}/", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
        Restart();
    }
    // Ends listen_after_bind; otherwise joining the thread would wait forever.
    ~BundlesTest() override { server_.stop(); }

    // The handler keeps its own copy of the bytes, since it is called long after this function has
    // returned.
    static Handler Bytes(std::string bytes) {
        return [bytes](const auto&, httplib::Response& response) {
            response.set_content(bytes, "application/octet-stream");
        };
    }

    void Answer(const std::string& file, Handler handler) {
        const std::scoped_lock lock(mutex_);
        answers_[file] = std::move(handler);
    }

    // Replaces the whole index but only the named files: a bundle offered earlier can still be
    // fetched, yet is no longer promised.
    void Offer(const Files& bundles) {
        Answer("index.json", Bytes(IndexOf(bundles)));
        for (const auto& [file, bytes] : bundles)
            Answer(file, Bytes(bytes));
    }

    int Requests(const std::string& file) {
        const std::scoped_lock lock(mutex_);
        return requests_[file];
    }

    // Forgets all but the disk cache.
    void Restart() {
        // The old downloader goes at once, so that Find below can only return the new one. On the
        // first call, from the constructor, there is none.
        if (downloader)
            downloader->Object().DestroyNow();
        for (const EBunldeName name : EnumValues<EBunldeName>())
            DownloadManager::Instance().Forget(BundleFileName(name));
        DownloadManager::Instance().SetRootAddress(url);
        InstantiateJson(R"({"tag": "UIWorld", "components": [{"type": "AssetBundleThemeDownloader"}]})", "test");
        downloader = AssetBundleThemeDownloader::Find();
    }

    // Waits for a callback, and a while longer for any that should not come.
    std::vector<std::string> Outcomes() {
        StepUntil([this] { return !outcomes_.empty(); });
        // The condition never holds, so this steps for the full 0.2 seconds and a second, unwanted
        // callback would show up in the list.
        StepUntil([] { return false; }, 0.2);
        // Hands the list over and leaves it empty, so the next call sees only later callbacks.
        return std::exchange(outcomes_, {});
    }

    std::vector<std::string> Download(const std::vector<EBunldeName>& bundles) {
        downloader->UseDownloadBundle(bundles, ok, fail);
        return Outcomes();
    }

    std::string url;
    Handle<AssetBundleThemeDownloader> downloader;
    TableSet tables;
    const Action ok = [this] { outcomes_.push_back("ok"); };
    const TableLoader::OnFailure fail = [this](const std::string& reason) { outcomes_.push_back("fail " + reason); };

private:
    std::vector<std::string> outcomes_;
    std::mutex mutex_;
    std::map<std::string, Handler> answers_;
    std::map<std::string, int> requests_;
    httplib::Server server_;
    // Declared after the server and so destroyed, and joined, before it.
    std::jthread thread_;
};

TEST_F(BundlesTest, StartUpLoadsTheTablesAndFromTheirCompletionAllOtherBundles) {
    const std::vector all{
        Scene_TeachLobby, Scene_Lobby, Scene_HeroShop,         Scene_WaittingRoom, GamePlay_H_M201, GamePlay_H_M203,
        GamePlay_H_M204,  Character,   EBunldeName::AudioClip, UI_SnakeAvatar,     UI_Prop,         UI_Equipment,
        UI_Common,        UI_Skill};
    int finished = 0;
    downloader->Action_Success.Add(&listener, [&](EBunldeName, const AssetBundle&) { ++finished; });
    const auto whenAllAreOpen = [&] {
        // The 14 bundles of the list and the one that brought the tables.
        EXPECT_EQ(finished, 15);
        ok();
    };
    TableLoader().LoadAll(
        tables.GetAll(), [&] { downloader->UseDownloadBundle(all, whenAllAreOpen, fail); }, fail);
    EXPECT_THAT(Outcomes(), ElementsAre("ok"));
    EXPECT_EQ(tables.Snake.GetAllRows().size(), 40);
    EXPECT_THAT(log.Lines(Log::Level::Warning), IsEmpty());

    // The message can only have come through fail, as ok adds the bare word. Once the list is
    // finished, a bundle outside it is refused without a request.
    EXPECT_THAT(Download({UI_Deposit, UI_Common}), ElementsAre(HasSubstr("素材包清單已下載完成。")));
    EXPECT_FALSE(DownloadManager::Instance().IsRequested("UI_Deposit.assetBundle"));
}

TEST_F(BundlesTest, AFinishedOrSupersededRequestIsNotCalledAgain) {
    downloader->UseDownloadBundle(
        std::vector{UI_Skill}, [] { ADD_FAILURE() << "superseded"; }, fail);
    // The second request takes the place of the first, whose success callback would fail the test
    // if it still came.
    EXPECT_THAT(Download({UI_Prop}), ElementsAre("ok"));
    EXPECT_EQ(downloader->Info, "Download UI_Prop.assetBundle Success");
    downloader->UseDownloadBundle(UI_Common);
    // This request has no callbacks, so an outcome here would mean that those of the previous one
    // were called again.
    EXPECT_THAT(Outcomes(), IsEmpty());
    EXPECT_TRUE(downloader->CheckCanUseBundleList(UI_Common));
}

TEST_F(BundlesTest, ABadDownloadFailsOnceStaysOutOfTheCacheAndCanBeRetried) {
    const std::string file = "UI_Prop.assetBundle", good = Zip({{"art/New.png", "picture"}});
    // Promises the full length, sends half and then breaks off. It refers to this test's local
    // strings, so another answer must replace it before the test ends; the next Offer does that.
    const Handler cutOff = [&](const auto&, httplib::Response& response) {
        response.set_content_provider(good.size(), "application/zip",
                                      [&](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(good.data(), good.size() / 2);
                                          return false;
                                      });
    };
    // Each fault changes one thing in an otherwise good offer, so that a single check has to catch
    // it.
    const std::vector<std::pair<const char*, Action>> faults{
        {"not found", [&] { Answer(file, [](const auto&, auto& response) { response.status = 404; }); }},
        {"cut off", [&] { Answer(file, cutOff); }},
        {"longer than promised", [&] { Answer(file, Bytes(good + std::string(1 << 20, 'x'))); }},
        {"other bytes",
         [&] {
             // The picture has the same length and only other letters, so the hash has to tell the
             // difference, not the size.
             Answer(file, Bytes(Zip({{"art/New.png", "PICTURE"}})));
         }},
        {"promised too large",
         [&] {
             // Puts digits in front of the true size, so 150 would become 999999150, while the
             // bundle itself stays good.
             Answer("index.json", Bytes(ReplaceAll(IndexOf({{file, good}}), "\"Size\": ", "\"Size\": 999999")));
         }},
        {"bad index", [&] { Answer("index.json", Bytes("<html>")); }},
        {"index too long",
         [&] {
             // Trailing spaces leave the JSON valid, so only its length can be the reason to
             // refuse it.
             Answer("index.json", Bytes(IndexOf({{file, good}}) + std::string(1 << 20, ' ')));
         }},
        {"not offered", [&] { Offer({}); }},
        {"not a zip",
         [&] {
             // Here the index is made from the bad bytes, so size and hash match and the fault
             // shows only on opening the bundle. The cases below work the same way.
             Offer({{file, "text"}});
         }},
        {"bad checksum",
         [&] {
             // Changes the stored picture but not the zip's own checksum for it. This needs Zip to
             // store files uncompressed, or there would be no such word to replace.
             Offer({{file, ReplaceAll(good, "picture", "PICTURE")}});
         }},
        {"a shader",
         [&] {
             Offer({{file, Zip({{"shaders/Toy.glsl", "void main() {}"}})}});
         }},
        {"a climbing path",
         [&] {
             // Two steps up from "art" lead out of the bundle's own folder.
             Offer({{file, Zip({{"art/../../New.png", "picture"}})}});
         }},
    };
    for (const auto& [name, inject] : faults) {
        // Undoes the previous fault first, in the index as well as in the file.
        Offer({{file, good}});
        inject();
        // One outcome in the list means that fail was called once and ok not at all.
        EXPECT_THAT(Download({UI_Prop}), ElementsAre(testing::StartsWith("fail " + file))) << name;
        EXPECT_FALSE(std::filesystem::exists(dataDirectory.Path() / "bundles" / file)) << name;
    }
    // The same downloader, without a restart, must now succeed, so none of the failures may leave
    // the bundle blocked.
    Offer({{file, good}});
    EXPECT_THAT(Download({UI_Prop}), ElementsAre("ok"));
    EXPECT_EQ(Assets::Read("art", "New"), "picture");
}

TEST_F(BundlesTest, TheCacheServesUntilItIsDamaged) {
    const std::string file = "UI_Prop.assetBundle";
    // The expected count also picks the round: the first downloads, the second reads the cache,
    // and the third finds it damaged and downloads again.
    for (const int requests : {1, 1, 2}) {
        if (requests == 2)
            WriteFileAtomically(dataDirectory.Path() / "bundles" / file, "torn");
        Restart();
        EXPECT_THAT(Download({UI_Prop}), ElementsAre("ok"));
        EXPECT_EQ(Requests(file), requests);
    }
}

TEST_F(BundlesTest, ABundleRegistersOnlyItsOwnKindsAndTheFirstOfAName) {
    // Both pictures go by the name E0001, as folder and extension do not count. The template is of
    // a kind that UI_Prop may not register.
    Offer({{"UI_Prop.assetBundle", Zip({{"art/props/E0001.png", "first"}, {"templates/Stray.json", "{}"}})},
           {"UI_Common.assetBundle", Zip({{"art/common/E0001.png", "second"}})}});
    // Two separate downloads fix the order, and with it which picture is the first.
    Download({UI_Prop});
    Download({UI_Common});
    EXPECT_EQ(Assets::Read("art", "E0001"), "first");
    EXPECT_TRUE(log.Contains("重複命名！ 已經有 [E0001] 圖片，無法寫入。"));
    EXPECT_FALSE(AssetBundleTheme::GetSceneObject("Stray"));
}

TEST_F(BundlesTest, AMissingTableIsNoFailureButABadOneIs) {
    Offer({{"SystemDesign.assetBundle", Zip({{"tables/Lv.json", R"([{"Lv": 1}])"}, {"tables/Snake.json", "[{"}})}});
    // The bundle holds no Emoji table. That logs an error but does not stop Lv from loading or ok
    // from being called.
    TableLoader().LoadAll({&tables.Emoji, &tables.Lv}, ok, fail);
    EXPECT_THAT(Outcomes(), ElementsAre("ok"));
    EXPECT_TRUE(tables.Lv.HasByID(1));
    TableLoader().LoadAll({&tables.Snake, &tables.Emoji}, ok, fail);
    EXPECT_THAT(Outcomes(), ElementsAre(HasSubstr("fail The table Snake")));
    // Emoji's error stands before Snake's, so it is from the first load. The second load ends at
    // Snake and adds none for Emoji.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't found table(Emoji)"), HasSubstr("Snake")));
}

TEST_F(BundlesTest, TheConfigurationServiceIsAskedOnceTheBundleIsThere) {
    Answer("QueryTables", [](const httplib::Request& request, httplib::Response& response) {
        TableLoader::ConfigResult result;
        // Only Equipment gets rows, and only if the request carries a version; the other tables
        // get an empty result.
        if (request.get_param_value("tablename") == "Equipment" && request.has_param("version"))
            result.Tables["Equipment"] = R"([{"ID": "EQ9"}])";
        Bytes(ToJson(result))(request, response);
    });
    TableLoader loader;
    loader.LoadAll(url, tables.GetAll(), ok, fail);
    // Nothing has stepped since LoadAll, and the service is not asked before the bundle has
    // arrived.
    EXPECT_EQ(Requests("QueryTables"), 0);
    EXPECT_THAT(Outcomes(), ElementsAre("ok"));
    EXPECT_EQ(Requests("QueryTables"), 24);
    EXPECT_THAT(tables.Equip.GetAllProductID(), ElementsAre("EQ9"));
    // The built bundle has 40 rows for Snake, but with a service address the service's empty
    // answer counts instead.
    EXPECT_THAT(tables.Snake.GetAllRows(), IsEmpty());

    Answer("QueryTables", [](const auto&, auto& response) { response.status = 500; });
    loader.LoadAll(url, tables.GetAll(), ok, fail);
    EXPECT_THAT(Outcomes(), ElementsAre(HasSubstr("fail The table Lv")));
    // Loading stops at the first table the service fails on, so there is one error and not one for
    // each table.
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(BundlesTest, TheSmallLoadersReportBothOutcomes) {
    auto& preDownloader = downloader->Object().Add<AssetBundleThemePreDownloader>();
    preDownloader.OnBundleDownloaded.Add(&listener, ok);
    preDownloader.DownloadBundle();
    // A second call while the first is under way must not bring a second callback.
    preDownloader.DownloadBundle();
    EXPECT_THAT(Outcomes(), ElementsAre("ok"));

    Offer({{"UI_Prop.assetBundle", Zip({{"art/New.png", ""}})}});
    SceneObject::Create("Loader").Add<SceneAssetManger>().UseLoadBundle(UI_Prop);
    SceneObject::Create("Waiter").Add<AssetBundleLoader>().Run([&](const AssetBundle&) { ok(); }, fail);
    // The waiting loader is not told which bundle to wait for, and its one outcome is the timeout.
    // The other loader reports its success in the log.
    EXPECT_THAT(Outcomes(), ElementsAre(HasSubstr("Request timeout")));
    EXPECT_TRUE(log.Contains("[UI_Prop] Bundle 加載成功!!"));
    SceneAssetManger::UseUnLoadBundle(UI_Prop);
    // Unloading also makes the download manager forget that the bundle was finished.
    EXPECT_FALSE(DownloadManager::Instance().Finished("UI_Prop.assetBundle"));
}

} // namespace
} // namespace Vyperon
