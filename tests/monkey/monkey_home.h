#pragma once
// A home directory of the monkey's own, made in the temporary directory and removed
// again: the file dialogs start in $HOME, and a run should browse the same small tree on
// every machine (folders, files of several kinds, a name with umlauts, one that is not
// UTF-8, enough entries to scroll), not whatever the user keeps there.
#include <string>

class MonkeyHome {
public:
    // Sets HOME to the new directory (and back when it goes); HOME is left as it was
    // when the directory cannot be made.
    MonkeyHome();
    ~MonkeyHome();
    MonkeyHome(const MonkeyHome&) = delete;
    MonkeyHome& operator=(const MonkeyHome&) = delete;

    const std::string& path() const { return root; }
    // Removes the directory now, for a run that ends through exit.
    void remove();

private:
    std::string root;
    std::string previousHome;
    bool hadHome = false;
};
