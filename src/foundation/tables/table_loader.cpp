/*
 * Requests the design bundle, then fills the given tables one by one from a text source: the
 * bundle, the configuration service or the shipped files. The three routes differ only in the
 * function they pass to FillFrom, which parses each text through ITable::Init and reports the
 * outcome. The latest request stays in last_ so that loadFromLocal can repeat it, while pending
 * callbacks work on their own copies.
 */
#include "foundation/tables/table_loader.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "foundation/bundles/downloader.h"
#include "foundation/tables/tables.h"

namespace Vyperon {
namespace {

// Without a downloader onFail runs before this returns, so a caller of LoadAll can get its failure
// callback during the call itself.
void RequestDesignBundle(AssetBundleThemeDownloader::OnBundle onBundle, const TableLoader::OnFailure& onFail) {
    if (auto* downloader = AssetBundleThemeDownloader::Find())
        downloader->UseDownloadBundle(EBunldeName::SystemDesign, std::move(onBundle), onFail);
    else
        onFail("The scene has no bundle downloader.");
}

// A missing text is logged as an error but returned as nullopt, which lets the load go on with the
// next table.
std::optional<std::string> TextInBundle(const AssetBundle& bundle, const ITable& table) {
    if (const std::string path = TableAssetPath(table); bundle.Has(path))
        return bundle.Read(path);
    Log::Error("Can't found table({0}), Please run [Build|2.Google Spreadsheet to Asset Bundle.]",
               table.JsonFileName());
    return std::nullopt;
}

// Blocks until the answer arrives. A failed exchange or malformed answer throws, and FillFrom
// turns that into the load's failure.
std::optional<std::string> TextAtService(const std::string& configUrl, const ITable& table) {
    const std::string name(table.JsonFileName());
    const Http::Response response =
        Http::Send({.url = configUrl + "QueryTables?version=" + PercentEncode(Device::kAppVersion) +
                           "&tablename=" + PercentEncode(name),
                    .maxResponseBytes = TableLoader::kMaxAnswerBytes});
    if (!response.Ok())
        throw std::runtime_error(response.error);
    auto result = FromJson<TableLoader::ConfigResult>(response.body, {.source = "QueryTables"});
    // The contains check comes first because operator[] would insert an empty text for an unknown
    // name, and Init would then try to parse it.
    return result.Tables.contains(name) ? std::optional(std::move(result.Tables[name])) : std::nullopt;
}

} // namespace

// The table pointers are not owned: the tables must outlive the load and any later loadFromLocal.
void TableLoader::LoadAll(std::vector<ITable*> tables, Action ok, OnFailure fail) {
    last_ = {std::move(tables), std::move(ok), std::move(fail)};
    RequestDesignBundle(
        [load = last_](EBunldeName, const AssetBundle& bundle) {
            Log::Debug("Load Table from AssetBundle.");
            load.FillFrom([&](const ITable& table) { return TextInBundle(bundle, table); });
        },
        std::bind_front(&Load::FailWithoutBundle, last_));
}

void TableLoader::LoadAll(std::string configUrl, std::vector<ITable*> tables, Action ok, OnFailure fail) {
    last_ = {std::move(tables), std::move(ok), std::move(fail)};
    RequestDesignBundle(
        [load = last_, configUrl](EBunldeName, const AssetBundle&) {
            Log::Debug("Load Table from ConfigServer. IP : {}", configUrl);
            load.FillFrom(std::bind_front(TextAtService, configUrl));
        },
        std::bind_front(&Load::FailWithoutBundle, last_));
}

// A shipped text that cannot be read throws instead of giving nullopt, so here a missing table
// ends the load in failure. Before the first LoadAll ok is empty and nothing happens.
void TableLoader::loadFromLocal() const {
    Log::Debug("Load Table from Local.");
    // A copy, because a callback may start the next load.
    if (const Load load = last_; load.ok)
        load.FillFrom(ReadShippedTable);
}

// Tables filled before a failure keep their new rows. If Bullet is bad in the list Lv, Bullet,
// Snake, then Lv is new while Bullet and Snake keep what they had.
void TableLoader::Load::FillFrom(const std::function<std::optional<std::string>(const ITable&)>& textOf) const {
    for (ITable* table : tables) {
        try {
            if (const auto text = textOf(*table))
                table->Init(*text);
        } catch (const std::exception& error) {
            const std::string reason =
                fmt::format("The table {} did not load: {}", table->JsonFileName(), error.what());
            Log::Error("{}", reason);
            fail(reason);
            return;
        }
    }
    // Called outside the try block, so an exception from ok is not reported as a table failure and
    // fail does not run after it.
    ok();
}

void TableLoader::Load::FailWithoutBundle(const std::string& reason) const {
    Log::Warning("預先加載 Bundle 失敗！ 原因：{}", reason);
    fail(reason);
}

} // namespace Vyperon
