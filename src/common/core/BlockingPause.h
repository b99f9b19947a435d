#pragma once

// Sleeps for ms milliseconds without letting events run (nothing for 0 or less): the box
// protocol wants the caller to stand still between some calls, and no click may slip in.
// How long is the caller's to say: its table of waits or settings, which tests shorten.
void BlockingPause(int ms);
