// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's ties to the desktop, made once the toolkit exists: the window
// icon, the accessibility of message boxes and the following of system
// colours; and the program's translations.
#pragma once

#include <QAccessible>
#include <string>

class QCoreApplication;

// controls makes what screen readers see of the controls' widgets.
void SetUpDesktop(QAccessible::InterfaceFactory controls);

// Replaces the translations installed by an earlier call with those the
// program carries for the locale (see TApplication::LoadTranslations), and
// the toolkit's own for the same language where the desktop has them.
void InstallTranslators(QCoreApplication* app, const std::string& localeName);

// The direction the language of the installed translations is written in
// (left to right without them): message boxes follow it, the windows do not.
Qt::LayoutDirection LanguageDirection();
