// SPDX-License-Identifier: GPL-3.0-or-later
// A libxlsxwriter of the right name that has only the first function the writer looks up, like
// an older or broken install: the writer must fail on the second and write nothing.
extern "C" __attribute__((visibility("default"))) void* workbook_new_opt(const char*, void*)
{
    return nullptr;
}
