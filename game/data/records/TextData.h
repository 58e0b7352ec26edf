#pragma once
// One localised text, one column per language.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class TextData {
public:
    std::string Index() const { return mIndex.Get(); }
    std::string Kor;
    std::string Eng;
    std::string Jpn;
    std::string Cht;
    std::string Chs;
    std::string Idn;
    std::string Frc;
    std::string Deu;
    std::string Rus;
    std::string Tha;
    std::string Esp;
    std::string Prt;

private:
    friend class TextDataTable;

    Masked<std::string> mIndex;
};

class TextDataTable : public DataParser<std::string, TextData> {
public:
    TextDataTable();

protected:
    void Parse() override;
};
