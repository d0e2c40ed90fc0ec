// SPDX-License-Identifier: GPL-3.0-or-later
// The program: make the application object, create the form, run the loop.
// A form that cannot be built is a broken program, not a pupil's error: its
// description's fault is printed whole and the program ends with status 1.
#include <cstdio>
#include <exception>
#include <string>

#include "ui/gwmain.h"
#include "vcl/forms.h"

int main(int argc, char* argv[]) {
  try {
    Application->Initialize(argc, argv);
    Application->CreateForm(frmGridwise);
    Application->Run();
  } catch (const std::exception& error) {
    const std::string report = Application->Title() + ": " + ExceptionMessage(error) + "\n";
    std::fwrite(report.data(), 1, report.size(), stderr);
    return 1;
  }
}
