// SPDX-License-Identifier: GPL-3.0-or-later
// A form's controls made from its stored description: what a form class's
// table names for TForm::Load to call (TPublishedTable::Build).
#pragma once

#include <string_view>

class TForm;

// Makes the controls the stream describes on the form and sets their
// properties and the form's. Raises EFormError, naming the description,
// for a fault in the stream.
void BuildForm(TForm& form, std::string_view stream, std::string_view descriptionName);
