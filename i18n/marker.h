#pragma once
// N_("…") marks a Russian literal that a table keeps and a screen translates later: it
// reads as the bare literal, and the catalogue's extraction finds it by this name.

#define N_(text) text
