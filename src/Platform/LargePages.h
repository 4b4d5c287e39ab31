#pragma once

// Puts the heap on the system's large pages where it offers them only to programs that ask. A frame visits thousands of
// small objects spread over the heap, and on ordinary 4 KB pages much of its time goes to finding their pages. The C
// library takes the request only as a program starts, so this starts the program again at once with it. It returns when
// there is nothing to ask, the heap is on large pages already, or the restart fails; call it first thing in main.
void RestartWithLargePages(char** argv);
