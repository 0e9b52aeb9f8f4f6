// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "cli/clitexts.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace tallix::cli {

namespace {

struct Translation {
    const char *english;
    std::array<const char *, 6> translated; // in the order of Codes; null where untranslated
};

// Generated from the translation files: `Translations`, sorted by the English text.
#include "cli_translations.inc"

constexpr std::array<std::string_view, 6> Codes = {"de", "fr", "it", "es", "pt", "ru"};

int g_language = -1; // index into Codes; -1 for English

int indexOf(std::string_view code)
{
    for (std::size_t i = 0; i < Codes.size(); ++i) {
        if (Codes[i] == code) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The language part of a locale name: "pt" of "pt_BR.UTF-8@euro".
std::string_view languageOf(std::string_view locale)
{
    const std::size_t end = locale.find_first_of("_.@");
    return locale.substr(0, end);
}

bool isSet(const char *value)
{
    return value != nullptr && *value != '\0';
}

} // namespace

std::string_view localeLanguage(const char *language, const char *lcAll, const char *lcMessages, const char *lang)
{
    // The locale of messages: the first of these that is set.
    const char *locale = isSet(lcAll) ? lcAll : isSet(lcMessages) ? lcMessages : lang;
    if (!isSet(locale) || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0 ||
        std::strncmp(locale, "C.", 2) == 0) {
        return {}; // the C locale speaks English whatever LANGUAGE says
    }
    if (isSet(language)) {
        std::string_view list(language);
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string_view entry = list.substr(0, colon);
            if (entry == "en" || entry.starts_with("en_")) {
                return {};
            }
            if (const int i = indexOf(languageOf(entry)); i >= 0) {
                return Codes[static_cast<std::size_t>(i)];
            }
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    const int i = indexOf(languageOf(locale));
    return i >= 0 ? Codes[static_cast<std::size_t>(i)] : std::string_view();
}

void chooseLanguageFromEnvironment()
{
    g_language = indexOf(localeLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                        std::getenv("LANG")));
}

const char *translated(const char *english)
{
    if (g_language < 0) {
        return english;
    }
    // The table is sorted by its English texts.
    std::size_t low = 0;
    std::size_t high = std::size(Translations);
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        const int order = std::strcmp(Translations[middle].english, english);
        if (order == 0) {
            const char *text = Translations[middle].translated[static_cast<std::size_t>(g_language)];
            return text ? text : english;
        }
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return english;
}

std::string arg(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < arguments.size()) {
                out += *(arguments.begin() + n);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace tallix::cli
