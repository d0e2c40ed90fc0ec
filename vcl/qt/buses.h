// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's message buses as the start finds them (see vcl/buses.cpp).
#pragma once

#include <chrono>

// How long a bus may take to answer before it counts as absent for the run.
// A running daemon answers within a millisecond; a busy one at login within
// tens of milliseconds.
constexpr std::chrono::milliseconds kBusAnswerWait{400};

// Called before the toolkit starts: a session or accessibility bus named by
// the environment that does not answer within kBusAnswerWait, and a session
// bus that is not there at all, are made to count as absent for the run, so
// the toolkit neither waits on one nor starts one.
void ForgetBusesThatDoNotAnswer();

// Called just before the toolkit starts, and ended a second after its event
// loop starts (the window shown): a bus that answered when it was tried may
// stop answering before the toolkit connects to it (its daemon stopped in
// between), and the toolkit would wait for it without limit. Every 300 ms
// each such bus is tried again; one that does not answer within
// kBusAnswerWait has this process's connections to it shut down, so the
// toolkit's connect fails as if the bus were absent. A start held up by a
// bus stopped in that gap so goes on within about 0.7 s.
void WatchBusesWhileStarting();
void StopWatchingBuses();

// Called once the toolkit has started and before the form is built, which
// is when the toolkit's screen-reader bridge first asks for the
// accessibility bus: the session bus names its owner, and the toolkit reads
// that owner's settings and the bus's address from it, waiting up to 25
// seconds for each answer. An owner that does not answer within
// kBusAnswerWait, or an accessibility bus (named by it or by the X screen)
// that does not, counts as absent for the run.
void ForgetAccessibilityServiceThatDoesNotAnswer();
