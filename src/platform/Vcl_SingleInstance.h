#pragma once
// The single running instance: a lock that the first start holds for its whole life, and a local
// socket on which its main window takes the command line of every later start.
//
// Both live in the user's runtime folder (XDG_RUNTIME_DIR, owner-only), so they are per user: a
// start of another user never sees them. The listener also checks the peer's user id of every
// connection and drops connections from anyone else.
//
// Wire form of one hand-over, little-endian: a 32-bit tag (0, ignored), a 32-bit byte count, then
// that many bytes of UTF-16 LE text ending in a NUL element. The receiver answers with one byte
// once the text has been handled, so a hand-over normally returns only after the running
// instance took it; a receiver that is busy past the time limit gets the text later.

#include <cstdint>
#include <functional>

#include "platform/Vcl_Types.h"

// The owner-only folder that holds the lock and the socket; empty when the system gives none
// that belongs to this user alone.
String Vcl_SingleInstanceFolder();

// Takes the lock Name for the rest of the process. True when this process holds it (the first
// instance, or a second call in the same process); false when another process holds it or the
// lock cannot be made.
bool Vcl_SingleInstanceLock(const String& name);

// Sends Text to the instance listening under Name and waits at most TimeoutMs for its answer.
// True when it confirmed, or when it keeps the connection open without answering in time (busy:
// the text waits for it); false when none listens or it dropped the message.
bool Vcl_SingleInstanceHandOver(const String& name, const String& text, int32_t timeoutMs = 5000);

// Starts listening under Name (replacing a socket left behind by an ended process). Each
// hand-over calls Handler on the main thread, from the message loop, with its text without the
// final NUL. False when the socket cannot be made.
bool Vcl_SingleInstanceListen(const String& name, std::function<void(const String& text)> handler);
// Stops listening and removes the socket.
void Vcl_SingleInstanceStopListening();

// Encodes and decodes one hand-over message (exposed for the tests of the wire form).
TBytes Vcl_EncodeHandOver(const String& text);
// False for a message that is incomplete or malformed; Complete tells whether more bytes are
// needed (true once the whole message is there, valid or not).
bool Vcl_DecodeHandOver(const TBytes& bytes, bool& complete, String& text);
