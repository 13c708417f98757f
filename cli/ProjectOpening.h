// Opening a project as the program does after it started, and printing the check's messages.
#pragma once

#include <iosfwd>
#include <string>

#include "FormState.h"
#include "InputCheck.h"

namespace cli {

// A project file that can be opened: a readable regular file; otherwise false and a message.
bool ReadableProject(const std::string& path, std::ostream& err);

// The form of the program just started: the start-up values after the check the program runs
// when it starts. That check names the distance hints after the horn type, and the messages of
// the next check quote them.
model::FormState StartedForm();

// Loads a project into the program's form: driver 1, then everything else. The hints stay as
// the previous check left them.
void LoadProject(const std::string& path, model::FormState& state);

// `text` on one line: line breaks written as "\n", carriage returns left out.
std::string EscapeLineBreaks(const std::string& text);

// The check's messages, one line each, after their captions.
void PrintCheckMessages(const model::CheckResult& check, std::ostream& err);

// Prints an error text of one or more lines, each after the program's name.
void PrintError(const std::string& text, std::ostream& err);

} // namespace cli
