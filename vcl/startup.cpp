// SPDX-License-Identifier: GPL-3.0-or-later
// A program's start: valid standard streams, its command line read
// (commandline.cpp), and the guards that refuse a desktop its window cannot
// live on (startguards.cpp) in the order the toolkit's start allows them.
//
// TApplication::Initialize(argc, argv) is defined here, not in forms.cpp with
// the rest of its class, because it is what a program links in: it uses the
// ProgramInfo that a program defines as it defines main, and the tests,
// which start the toolkit with Initialize() alone, link without it.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "vcl/forms.h"
#include "vcl/programinfo.h"
#include "vcl/qt/atspifront.h"
#include "vcl/qt/buses.h"
#include "vcl/qt/commandline.h"
#include "vcl/qt/startguards.h"
#include "vcl/qt/startup.h"
#include "vcl/qt/system.h"
#include "vcl/qt/x11.h"

bool Say(std::FILE* stream, const std::string& text) {
  const bool written = std::fputs(text.c_str(), stream) >= 0;
  return std::fflush(stream) == 0 && written;
}

std::string ProgramName() { return std::string(ProgramInfo.Name); }

void TApplication::Initialize(int& argc, char** argv) {
  ConnectStandardStreams();
  KeepWritingToDeadPipes();
  const CommandLine line = ReadCommandLine(argc, argv);
  if (line.Help) std::exit(Say(stdout, Usage()) ? EXIT_SUCCESS : EXIT_FAILURE);
  if (line.Version)
    std::exit(Say(stdout, ProgramName() + " " + std::string(ProgramInfo.Version) + "\n")
                  ? EXIT_SUCCESS
                  : EXIT_FAILURE);
  RefuseScaleVariablesThatAreNoScale();
  RefuseLimitsTooLowToStart();

  // The window's class under X and its app id under Wayland, which the
  // desktop matches with the menu entry.
  QCoreApplication::setApplicationName(QString::fromUtf8(ProgramInfo.Name));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(ProgramInfo.Version));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(ProgramInfo.ApplicationId));

  ForgetBusesThatDoNotAnswer();
  WatchBusesWhileStarting();
  HoldToolkitMessages(line);
  StartToolkit(argc, argv);
  RefuseNoScreen();
  ReleaseMessages();

  RefuseShallowScreen();
  RefuseTooFewFiles();
  ForgetAccessibilityServiceThatDoesNotAnswer();
  FrontAssistiveClients();
  ConnectToSystem();
  FallBackToUsableComposeTable();
  FGuardMainWindow = RefuseWindowThatCannotBeDrawn;
  // A second after the event loop starts, the window is shown.
  QTimer::singleShot(std::chrono::seconds(1), qApp, [] { StopWatchingBuses(); });
}
