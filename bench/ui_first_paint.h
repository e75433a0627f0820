#pragma once
// For the start-up benchmark's probe programs: once `window` has been painted and put on
// screen for the first time, print the moment (CLOCK_MONOTONIC, in nanoseconds) on
// standard output and end the process at once.

class QWidget;

void exitAfterFirstPaint(QWidget& window);
