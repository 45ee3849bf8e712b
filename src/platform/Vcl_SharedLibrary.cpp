/*
 * Opens a library through dlopen; after a failed open, look-ups give null.
 */
#include "platform/Vcl_SharedLibrary.h"

#include <dlfcn.h>

TSharedLibrary::TSharedLibrary(const char* SoName) : FHandle(::dlopen(SoName, RTLD_NOW | RTLD_LOCAL)) {}

void* TSharedLibrary::Find(const char* Name) const { return FHandle ? ::dlsym(FHandle, Name) : nullptr; }
