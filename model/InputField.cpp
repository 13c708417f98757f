// One input control of the main window as the field table declares it.
#include "InputField.h"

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
    int index = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, index);
    if (value.empty() || ec != std::errc() || ptr != end)
        return false;
    setItem(state, index);
    return true;
}

} // namespace model
