#include "text/languages.h"

#include <string_view>

int LanguageNumber(int langOffset) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (kLanguages[i].offset == langOffset) return i;
    return 0;
}

const Language& LanguageOf(int langOffset) {
    return kLanguages[LanguageNumber(langOffset)];
}

std::string DateText(const Language& language, int day, const std::string& monthName, int year) {
    const struct {
        const char* name;
        std::string value;
    } fields[] = {
        {"{day}", std::to_string(day)}, {"{month}", monthName}, {"{year}", std::to_string(year)}};
    std::string text;
    for (const char* p = language.dateWording; *p != '\0';) {
        bool filled = false;
        for (const auto& field : fields) {
            const std::string_view name(field.name);
            if (std::string_view(p).substr(0, name.size()) == name) {
                text += field.value;
                p += name.size();
                filled = true;
                break;
            }
        }
        if (!filled) text += *p++;
    }
    return text;
}
