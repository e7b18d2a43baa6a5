/*
 * Looks up texts in one table, which the first lookup fills from the language's JSON files and the
 * registry then keeps. A missing folder or malformed file throws out of that lookup.
 */
#include "engine/core/Translation.h"

#include <fstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"

namespace Velloran {
namespace {

struct TranslationTable {
    TranslationTable() {
        const auto folder = Resources::PathOf("Translations") / CurrentLanguageCode;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            // Each file must be a flat object of strings. merge keeps existing entries, so the
            // file read first wins a duplicate term, and directory order is unspecified.
            Texts.merge(nlohmann::json::parse(std::ifstream(file.path())).get<decltype(Texts)>());
        }
    }

    std::unordered_map<std::string, std::string> Texts;
};

}  // namespace

std::string Translate(const std::string& term) {
    const auto& texts = Registry::Get<TranslationTable>().Texts;
    if (const auto found = texts.find(term); found != texts.end()) {
        return found->second;
    }
    Log::Error("No translation for \"{}\"", term);
    return term;
}

}  // namespace Velloran
