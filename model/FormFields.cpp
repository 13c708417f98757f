// Access to the input controls of a FormState by their control names.
#include "FormFields.h"

#include <charconv>

#include "FieldTable.h"

namespace model {

namespace {

// "Name[a,b]" or "Name[a]" with the indices written plainly ("FWGrid[03,1]" → "FWGrid[3,1]");
// the name unchanged when it has no indices or they are not whole numbers.
std::string plainIndices(const std::string& name) {
    const size_t open = name.find('[');
    if (open == std::string::npos || name.back() != ']')
        return name;
    std::string plain = name.substr(0, open + 1);
    const char* p = name.data() + open + 1;
    const char* end = name.data() + name.size() - 1;
    while (p < end) {
        int index = 0;
        const auto [next, ec] = std::from_chars(p, end, index);
        if (ec != std::errc() || (next != end && *next != ','))
            return name;
        plain += std::to_string(index);
        if (next != end)
            plain += ',';
        p = next == end ? end : next + 1;
    }
    return plain + "]";
}

} // namespace

std::vector<std::pair<std::string, std::string>> FormFields::List(const FormState& state) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const InputField& field : FieldTable::all())
        out.emplace_back(field.name, field.valueText(state));
    return out;
}

bool FormFields::Set(FormState& state, const std::string& name, const std::string& value) {
    const InputField* field = FieldTable::find(plainIndices(name));
    return field && field->setValueText(state, value);
}

} // namespace model
