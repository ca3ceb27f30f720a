// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of a cash count on one page: the counted denominations with their sums, the counted
// balance, the book's balance and the difference, the two names and their signature lines.

#include "core/Kassensturz.h"

class Druckseite;

// Draws the page as one print job; false when the job could not be written.
bool DruckeZaehlprotokoll(Druckseite &seite, const Kern::TKassenbuch &buch, const Kern::TKassensturz &zaehlung);
