// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the benchmarks that drive real widgets: the offscreen
// platform unless another is asked for, and the application object around
// the runs.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

#include "vcl/forms.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Application->Initialize();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Application->Terminate();
  return 0;
}
