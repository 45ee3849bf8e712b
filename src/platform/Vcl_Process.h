#pragma once
// Starting programs and handing files, folders and addresses to the desktop.
//
// A program is always started with an argument list, never through a shell command line, so no
// text that reaches these routines (a file name, a subject, an address) can change what runs.

#include "platform/Vcl_Types.h"

// Starts Program with Arguments in WorkingFolder (the current folder when empty) and does not
// wait for it. False when it could not be started.
bool Vcl_StartProgram(const String& program, const AString& arguments, const String& workingFolder);

// Opens a file or folder with the program the desktop associates with it. False when the
// desktop has no opener or the name is empty.
bool Vcl_OpenLocalFile(const String& fileName);
// Opens a web ("http", "https") or mail ("mailto") address with the desktop's program for it.
// Other schemes (file, javascript, ...) are refused with false: addresses come from document
// text and must not reach local programs.
bool Vcl_OpenAddress(const String& address);
// Opens the desktop's mail program on a new message to Address. The address is taken as an
// address only: a "?" and what follows ("?attach=...") is part of it, never parameters.
bool Vcl_OpenMailAddress(const String& address);
// True for a text that carries one of the address schemes that Vcl_OpenAddress accepts.
bool Vcl_IsOpenableAddress(const String& text);

// True when Name is a compiled program (an ELF file) that the user may execute. Scripts and
// documents that merely carry the execute bit (as every file on some removable media does) are
// not programs: they go to the desktop's opener like any document.
bool Vcl_IsProgramFile(const String& fileName);

// The computer's host name; empty when the system does not give one.
String Vcl_ComputerName();
