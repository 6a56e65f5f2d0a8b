#pragma once
// Work done ahead on a second thread while the main thread starts the program.
//
// On a machine with few cores, a busy worker thread delays more than its own share: when the
// main thread asks the display server something and waits, the server is often woken on the
// worker's core and waits there until the worker's time slice runs out (milliseconds), while
// the main thread waits for the server. At idle priority the worker gives way at once to any
// other thread that becomes runnable and takes only the time no one else wants.
//
// A thread at idle priority gets next to nothing while other programs keep every core busy,
// and whoever waits for its results would wait as long: so the calling thread goes to idle
// priority only while the machine has a core to spare (its load below the number of cores
// minus one). Returns whether it did.
bool RunAtIdlePriority();

// The decision alone, for the load (runnable threads, averaged) on a machine with cores cores.
bool IdlePriorityFits(double load, long cores);
