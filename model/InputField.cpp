// One input control of the main window as the field table declares it.
#include "InputField.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace model {

const std::string& InputField::text(const FormState& state) const {
    // The cell accessor only locates the value; reading through it leaves the state as it is.
    return textMember ? state.*textMember : cellOf(const_cast<FormState&>(state), column, row);
}

std::string& InputField::text(FormState& state) const {
    return textMember ? state.*textMember : cellOf(state, column, row);
}

bool InputField::checked(const FormState& state) const {
    return checkMember ? state.*checkMember : itemCheckOf(const_cast<FormState&>(state), column);
}

bool& InputField::checked(FormState& state) const {
    return checkMember ? state.*checkMember : itemCheckOf(state, column);
}

// Kinds are tested in the order text, check, choice, so a field with a text accessor is written as
// its text even if it also has a check accessor; anything else is the index from itemOf.
std::string InputField::valueText(const FormState& state) const {
    if (isText())
        return text(state);
    if (isCheck())
        return checked(state) ? "1" : "0";
    return std::to_string(itemOf(state));
}

bool InputField::setValueText(FormState& state, const std::string& value) const {
    if (isText()) {
        text(state) = value;
        return true;
    }
    if (isCheck()) {
        if (value != "0" && value != "1")
            return false;
        checked(state) = value == "1";
        return true;
    }
    // A choice stored by name takes an item name first, letter case aside; any other text falls
    // through to the index parse below, so "2" asks for item index 2.
    const bool byName = stored.as == StoredAs::ItemName;
    if (byName && itemNamed(value) >= 0) {
        setItem(state, itemNamed(value));
        return true;
    }
    int index = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, index);
    // The whole text must be one integer: from_chars accepts a leading minus but no plus sign or
    // blanks, so " 1" and "1x" both return false, as does an empty value.
    if (value.empty() || ec != std::errc() || ptr != end)
        return false;
    // A choice stored by name has no value besides its items.
    if (byName && (index < 0 || index >= static_cast<int>(stored.names.size())))
        return false;
    setItem(state, index);
    return true;
}

int InputField::itemNamed(const std::string& text) const {
    const auto lower = [](std::string_view word) {
        std::string folded(word);
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return folded;
    };
    // Both the stored name and the text are lowered for each comparison; if two items share a
    // name, the first index wins.
    for (size_t i = 0; i < stored.names.size(); ++i)
        if (lower(stored.names[i]) == lower(text))
            return static_cast<int>(i);
    return -1;
}

} // namespace model
