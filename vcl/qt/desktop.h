// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's ties to the desktop, made once the toolkit exists: the window
// icon, the accessibility of message boxes and the following of system colours.
#pragma once

void SetUpDesktop();
