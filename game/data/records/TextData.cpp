#include "data/records/TextData.h"

#include <utility>

TextDataTable::TextDataTable() : DataParser("TextData") {}

void TextDataTable::Parse() {
    TextData data;
    const std::optional<std::string> key = ToStr();
    data.mIndex.Set(key.value_or(std::string()));
    data.Kor = ToStrLine().value_or(std::string());
    data.Eng = ToStrLine().value_or(std::string());
    data.Jpn = ToStrLine().value_or(std::string());
    data.Cht = ToStrLine().value_or(std::string());
    data.Chs = ToStrLine().value_or(std::string());
    data.Idn = ToStrLine().value_or(std::string());
    data.Frc = ToStrLine().value_or(std::string());
    data.Deu = ToStrLine().value_or(std::string());
    data.Rus = ToStrLine().value_or(std::string());
    data.Tha = ToStrLine().value_or(std::string());
    data.Esp = ToStrLine().value_or(std::string());
    data.Prt = ToStrLine().value_or(std::string());
    AddData(key, std::move(data));
}
