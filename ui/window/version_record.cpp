// The program file's version record, under the keys a version resource uses, in a
// section of its own: `readelf -p dorvalin_version dorvalin` prints it.

#include "ui/window/app_info.h"

[[gnu::used, gnu::section("dorvalin_version")]] const char kVersionRecord[] =
    "Translation=0409 04B0\n"
    "FileVersion=" DORVALIN_VERSION "\n"
    "ProductVersion=" DORVALIN_VERSION "\n"
    "ProductName=" DORVALIN_NAME "\n"
    "InternalName=" DORVALIN_NAME "\n"
    "OriginalFilename=dorvalin\n"
    "Comments=" DORVALIN_COMMENTS "\n";
