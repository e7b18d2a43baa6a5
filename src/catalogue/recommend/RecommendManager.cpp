#include "catalogue/recommend/RecommendManager.h"

#include <ranges>

#include <fmt/format.h>

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "app/ui/UIEvents.h"
#include "app/util/FileUtil.h"
#include "app/util/ValueText.h"
#include "catalogue/api/ApiModel.h"
#include "catalogue/launch/MainSystem.h"
#include "catalogue/lists/LibraryModel.h"
#include "catalogue/network/NetworkSystem.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Random.h"
#include "painting/works/GallerySystem.h"
#include "services/analytics/EventTracker.h"
#include "services/remote/RemoteConfigManager.h"

namespace Velloran {
namespace {

Path SaveFilePath() {
    return ConfigModel::UserDataPath() / "recommend.list";
}

/// Swaps each record with one drawn from all but the last.
void Shuffle(std::vector<LibraryLevelStruct>& records, std::mt19937_64& generator) {
    if (records.size() < 2) {
        return;
    }
    std::uniform_int_distribution<std::size_t> draw(0, records.size() - 2);
    for (LibraryLevelStruct& record : records) {
        if (LibraryLevelStruct& other = records[draw(generator)]; &other != &record) {
            std::swap(record, other);
        }
    }
}

}  // namespace

Task<> RecommendManager::UpdateRecommend(std::string token) {
    co_await RemoteConfigManager::FirebaseRemoteReady();
    if (!_model.Enable()) {
        co_return;
    }
    co_await WaitUntil([] { return MainBus::Get<MainSystem>().LaunchDataReady; });
    if (Levels picks = co_await GetRecommendToday(std::move(token)); !picks.empty()) {
        _log.Log("Send insert event");
        MainBus::SendEvent(ComEventInsertRecommend{std::string(NewCategoryName), std::move(picks), _model.Sort()});
    }
}

void RecommendManager::UpdateConfigAbTest(bool isOn) {
    if (_model.Enable()) {
        Report(isOn);
    }
    _model.SetEnable(isOn);
}

Task<> RecommendManager::Report(bool isOn) {
    co_await MainBus::FrameworkReady();
    EventTracker::RecommendEnable(isOn);
}

DebugData RecommendManager::GetDebugData() const {
    return {.Token = _model.Token(),
            .Sum = _model.RecommendList ? static_cast<int>(_model.RecommendList->size()) : 0,
            .Used = _model.LastIndex(),
            .EachNum = _model.Num(),
            .Sort = _model.Sort()};
}

Task<RecommendManager::Levels> RecommendManager::GetRecommendToday(std::string token) {
    co_await GetFullRecommend(token);
    if (!_model.RecommendList) {
        co_return {};
    }
    const Levels& list = *_model.RecommendList;
    if (!MainBus::Get<AppModel>().IsFirstRunToday() && !_model.TodayIndex().empty()) {
        _log.Log("Load today list");
    } else {
        _log.Log("Generate new day list");
        PickNewDay(list, token);
    }
    Levels picks;
    const std::string indices = _model.TodayIndex();
    for (const auto part : std::views::split(indices, ',')) {
        const int index = ParseNumber<int>({part.begin(), part.end()}).value_or(-1);
        if (index >= 0 && index < std::ssize(list)) {
            picks.push_back(list[index]);
        }
    }
    _log.Log(fmt::format("Recommend Index:{}", _model.LastIndex()));
    _log.Log(fmt::format("Recommend Today:{}", picks.size()));
    co_return picks;
}

void RecommendManager::PickNewDay(const Levels& list, const std::string& token) {
    const int size = static_cast<int>(list.size());
    const int wanted = std::max(_model.Num(), 1);
    std::vector<int> picked;
    for (int index = std::max(_model.LastIndex(), 0); index < size && std::ssize(picked) < wanted; ++index) {
        if (!MainBus::Get<GallerySystem>().TryGetLevelData(list[index]->LevelUuid)) {
            picked.push_back(index);
            _model.SetLastIndex(index + 1);
        }
    }
    _model.SetTodayIndex(fmt::format("{}", fmt::join(picked, ",")));
    if (_model.LastIndex() >= size) {
        EventTracker::RecommendUseUp(token, size);
    }
}

Task<> RecommendManager::GetFullRecommend(std::string token) {
    _log.Log("GetFullRecommend");
    if (token == _model.Token()) {
        _model.RecommendList = co_await ParseList(co_await FileUtil::TryLoadFile(SaveFilePath()));
    } else {
        co_await FetchLatest(std::move(token));
    }
}

Task<> RecommendManager::FetchLatest(std::string token) {
    _log.Log("Fetch latest list");
    const GetRequestPtr request = ApiModel::MakeRequest(MainBus::Get<ApiModel>().GetApiRecommend());
    _log.Log(request->Url());
    std::optional<Bytes> answer = co_await MainBus::Get<NetworkSystem>().AsyncGet(request);
    _log.Log(answer ? "Success" : "ConnectionError");
    if (!answer) {
        co_return;
    }
    const std::optional<Bytes> shuffled = co_await RandomList(std::move(*answer));
    std::optional<Levels> list = co_await ParseList(shuffled);
    if (!list) {
        co_return;
    }
    _model.RecommendList = std::move(list);
    // A token without its file would keep the list from ever being downloaded again.
    const bool saved = static_cast<bool>(co_await FileUtil::TrySaveFile(SaveFilePath(), *shuffled));
    _model.SetLastIndex(0);
    _model.SetTodayIndex("");
    _model.SetToken(saved ? token : "");
}

Task<std::optional<Bytes>> RecommendManager::RandomList(Bytes data) {
    std::optional<Bytes> shuffled = co_await RunOnPool(
        [data = std::move(data), generator = Random::Instance().Fork()]() mutable -> std::optional<Bytes> {
            Result<LevelPage> page = ApiRecords::ReadLevelPage(data);
            if (!page) {
                return std::nullopt;
            }
            Shuffle(page->Records, generator);
            return ApiRecords::WriteLevelPage(page->Records);
        });
    if (!shuffled) {
        _log.Log("Random error");
    }
    co_return shuffled;
}

Task<std::optional<RecommendManager::Levels>> RecommendManager::ParseList(std::optional<Bytes> data) {
    std::optional<Levels> list = co_await LevelEntries::GetLevelData(std::move(data).value_or(Bytes()), false);
    if (!list) {
        _log.Log("Parse error");
        co_return std::nullopt;
    }
    for (const LevelDataPtr& level : *list) {
        level->LevelTag = LevelTagType::Hot;
    }
    _log.Log(fmt::format("Parse result:{}", list->size()));
    co_return list;
}

}  // namespace Velloran
