// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message boxes.
#pragma once

#include <cstdint>
#include <string>

enum class TMsgDlgType : std::uint8_t { mtInformation, mtError };

// Shows a modal box with one OK button and waits until the pupil closes it.
// The caption is "Information" for an information box.
void MessageDlg(const std::string& text, TMsgDlgType type, const std::string& caption = {});
