// How many traces to pad a record with, beside the count they lead to.
#pragma once

// Shows the number to pad and start + number (the traces after padding); typing either
// keeps the other in step. OK with a negative number is refused with a message and the
// dialog stays up. OK: number read back, status 0. Cancel: nothing changes, -1.
void AskTracesToPad(int start, int& number, int& status);
