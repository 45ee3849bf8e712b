#pragma once
// A system library opened the first time the program needs it, not when the process starts:
// every library linked to the program (and every library it needs in turn) is loaded, relocated
// and initialised before main, on every start, even when the writer never downloads or prints.

class TSharedLibrary {
public:
    // Opens the library of that file name (its ABI name, "libcurl.so.4"); Loaded() says whether
    // that worked. The library stays loaded for the rest of the process.
    explicit TSharedLibrary(const char* SoName);
    TSharedLibrary(const TSharedLibrary&) = delete;
    TSharedLibrary& operator=(const TSharedLibrary&) = delete;

    bool Loaded() const { return FHandle != nullptr; }
    // The function of that name, null when the library or the function is missing.
    template <class TFunction>
    bool Bind(const char* Name, TFunction*& Function) const {
        Function = reinterpret_cast<TFunction*>(Find(Name));
        return Function != nullptr;
    }

private:
    void* Find(const char* Name) const;
    void* FHandle = nullptr;
};
