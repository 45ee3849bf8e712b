#pragma once
// A flag raised for the life of a scope: a command's busy flag (restoring a script, folding every
// heading, applying a style) that the steps it runs can read. The flag gets back the value it had
// before, also when the scope throws, so a nested run leaves the outer one's flag raised.

class TFlagScope {
public:
    explicit TFlagScope(bool& Flag) : FFlag(Flag), FOld(Flag) { FFlag = true; }
    ~TFlagScope() { FFlag = FOld; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
    bool FOld;
};
