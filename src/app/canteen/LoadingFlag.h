#pragma once

// Holds the window's loading flag (zagruz) up while the program itself sets controls, and
// lowers it again however the scope is left.
class LoadingFlag
{
public:
    explicit LoadingFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~LoadingFlag() { m_flag = false; }
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;

private:
    bool& m_flag;
};
