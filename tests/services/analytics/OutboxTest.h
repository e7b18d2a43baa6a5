#pragma once

#include <sstream>

#include "app/state/ConfigModel.h"
#include "catalogue/CatalogueTest.h"

namespace Velloran {

/// The game with a home configuration of the test's choosing, and a view of what each analytics service received.
class OutboxTest : public CatalogueTest {
protected:
    using Json = nlohmann::ordered_json;

    void ServeHome(Json config) { Game.Service().Catalogue().SetHomeConfig(std::move(config)); }
    static ConfigModel& Config() { return MainBus::Get<ConfigModel>(); }

    /// The lines of an outbox, from all runs.
    std::vector<Json> Lines(const std::string& outbox) {
        if (Game.IsRunning()) {
            Game.Step(3);
        }
        std::vector<Json> lines;
        std::istringstream file(ReadFile(Game.DataFolder() / "Outbox" / (outbox + ".jsonl")));
        for (std::string line; std::getline(file, line);) {
            lines.push_back(Json::parse(line));
        }
        return lines;
    }

    /// The values of each event of that name, as JSON texts, which show their order and types.
    Texts Received(const std::string& outbox, const std::string& event) {
        Texts values;
        for (const Json& line : Lines(outbox)) {
            if (line.at("event") == event) {
                values.push_back(line.at("values").dump());
            }
        }
        return values;
    }
};

}  // namespace Velloran
