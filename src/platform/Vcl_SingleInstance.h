#pragma once
// The single running instance: a lock that the first start holds for its whole life, and a local
// socket on which its main window takes the command line of every later start.
//
// Both live in a folder of this user alone (see Vcl_SingleInstanceFolder), so they are per user:
// a start of another user never sees them. The listener also checks the peer's user id of every
// connection and drops connections from anyone else.
//
// Wire form of one hand-over, little-endian: a 32-bit tag, a 32-bit byte count, then that many
// bytes. Tag 1 (written): the parameters one after another, each a 32-bit count of UTF-16
// elements and those elements, so any parameter (a name holding a line break too) arrives whole.
// Tag 0 (still read, from older starts): UTF-16 LE text ending in a NUL element, each parameter
// followed by CR LF. The receiver answers with one byte once the parameters have been handled, so
// a hand-over normally returns only after the running instance took them; a receiver that is busy
// past the time limit gets them later.

#include <cstdint>
#include <functional>

#include "platform/Vcl_Types.h"

// The folder that holds the lock and the socket: XDG_RUNTIME_DIR when it is set and a folder of
// this user that nobody else may enter; otherwise the first of <temp>/vellumo3-runtime-<uid> and
// <XDG cache home>/Vellumo3/runtime that is (or can be made) a folder of this user with mode
// 0700, so a folder that another user made in the shared temp folder cannot stop it. Empty when
// none can be had.
String Vcl_SingleInstanceFolder();

// Takes the lock Name for the rest of the process. True when this process holds it (the first
// instance, or a second call in the same process); false when another process holds it or the
// lock cannot be made.
bool Vcl_SingleInstanceLock(const String& name);

// Gives the lock Name up (a process that restarts itself lets its successor take it); nothing
// when this process does not hold it.
void Vcl_SingleInstanceUnlock(const String& name);

// Sends Parameters to the instance listening under Name and waits at most TimeoutMs for its
// answer. True when it confirmed, or when it keeps the connection open without answering in time
// (busy: the parameters wait for it); false when none listens or it dropped the message.
bool Vcl_SingleInstanceHandOver(const String& name, const AString& parameters, int32_t timeoutMs = 5000);

// Starts listening under Name (replacing a socket left behind by an ended process). Each
// hand-over calls Handler on the main thread, from the message loop, with its parameters.
// False when the socket cannot be made.
bool Vcl_SingleInstanceListen(const String& name, std::function<void(const AString& parameters)> handler);
// Stops listening and removes the socket.
void Vcl_SingleInstanceStopListening();

// Encodes and decodes one hand-over message (exposed for the tests of the wire form).
TBytes Vcl_EncodeHandOver(const AString& parameters);
// False for a message that is incomplete or malformed; Complete tells whether more bytes are
// needed (true once the whole message is there, valid or not). Reads both tags.
bool Vcl_DecodeHandOver(const TBytes& bytes, bool& complete, AString& parameters);
