/*
 * Looks terms up in one table per language, reading a table from the assets the first time it is
 * needed. Translate tries the system's language, then English, and at last gives back the key
 * itself.
 */
#include "foundation/text/Localization.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"

namespace Brimo::Localization {
namespace {

using Language = Application::Language;
using Terms = std::map<std::string, std::string>;

std::map<Language, Terms> loaded;
const StaticReset reset(loaded);

Terms ReadTerms(Language language) {
    const std::string path = language == Language::Chinese ? "Texts/zh" : "Texts/en";
    Terms terms;
    try {
        const Json::Value json = Json::Parse(Resources::LoadText(path).value_or(""));
        for (const auto& [key, text] : json.items()) {
            // An entry that is not a text ends the reading, but the terms copied before it are
            // kept and returned.
            if (!text.is_string()) throw DataError(Strings::Excerpt(key) + ": expected a text");
            terms[key] = text.get<std::string>();
        }
    } catch (const DataError& error) {
        Log::Error("Cannot read {}: {}", path, error.what());
    }
    return terms;
}

const Terms& TermsOf(Language language) {
    // The result of a failed read is stored too, so the file is not read again, nor the error
    // logged again, at each lookup.
    if (!loaded.contains(language)) loaded[language] = ReadTerms(language);
    return loaded[language];
}

}  // namespace

std::string Translate(const std::string& term) {
    // A system in French, say, gets Texts/en on the first pass already, since ReadTerms has a file
    // of its own for Chinese alone.
    for (const Language language : {Application::SystemLanguage(), Language::English}) {
        const Terms& terms = TermsOf(language);
        if (const auto found = terms.find(term); found != terms.end()) return found->second;
    }
    return term;
}

}  // namespace Brimo::Localization
