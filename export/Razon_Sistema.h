// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Why a system call failed, in Spanish like the rest of the program's messages: its own words
// for the reasons a save meets, otherwise the system's text in the user's locale.
std::string Razon_Sistema(int error);
