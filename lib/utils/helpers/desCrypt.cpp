#include "desCrypt.h"

#include <cstring>

namespace {

// The tables below are written as the standard prints them (positions from
// 1) and stored counting from 0.
template <std::size_t N>
constexpr std::array<int, N> fromOneBased(const int (&values)[N])
{
    std::array<int, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = values[i] - 1;
    return out;
}

constexpr int kPc1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                          10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                          63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                          14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

constexpr int kPc2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10,
                          23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
                          41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48,
                          44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

constexpr int kIp[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                         62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                         57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                         61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

constexpr int kE[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,
                        8,  9,  10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
                        16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25,
                        24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};

constexpr int kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                        2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

constexpr int kIp1[64] = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                          38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                          36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                          34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};

void bytesToBits(const unsigned char* bytes, int count, char* bits)
{
    for (int i = 0; i < count; ++i)
        for (int b = 0; b < 8; ++b)
            bits[i * 8 + b] = ((bytes[i] >> (7 - b)) & 1) ? '1' : '0';
}

void bitsToBytes(const char* bits, int count, unsigned char* bytes)
{
    for (int i = 0; i < count; ++i) {
        unsigned char value = 0;
        for (int b = 0; b < 8; ++b)
            value = static_cast<unsigned char>((value << 1) | (bits[i * 8 + b] == '1' ? 1 : 0));
        bytes[i] = value;
    }
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

const std::array<int, 56> DesCrypt::PC_1 = fromOneBased(kPc1);
const std::array<int, 16> DesCrypt::MOV = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
const std::array<int, 48> DesCrypt::PC_2 = fromOneBased(kPc2);
const std::array<int, 64> DesCrypt::IP = fromOneBased(kIp);
const std::array<int, 48> DesCrypt::E = fromOneBased(kE);
const std::array<int, 32> DesCrypt::P = fromOneBased(kP);
const std::array<int, 64> DesCrypt::IP_1 = fromOneBased(kIp1);

const int DesCrypt::S[8][4][16] = {
    {{14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7},
     {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
     {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0},
     {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13}},
    {{15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10},
     {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
     {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15},
     {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9}},
    {{10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8},
     {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
     {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7},
     {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12}},
    {{7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15},
     {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
     {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4},
     {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14}},
    {{2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9},
     {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
     {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14},
     {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3}},
    {{12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11},
     {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
     {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6},
     {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13}},
    {{4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1},
     {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
     {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2},
     {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12}},
    {{13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7},
     {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
     {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8},
     {2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11}}};

DesCrypt::DesCrypt()
    : keyBits(new char[64])
{
    std::memset(keyBits, '0', 64);
}

DesCrypt::~DesCrypt()
{
    // The key must not linger in freed memory.
    std::memset(keyBits, 0, 64);
    delete[] keyBits;
}

bool DesCrypt::setKey(const char* key)
{
    encryptOutput.clear();
    decryptOutput.clear();
    if (!key)
        return false;
    const std::size_t length = std::strlen(key);
    if (length == 64) {
        for (int i = 0; i < 64; ++i)
            if (key[i] != '0' && key[i] != '1')
                return false;
        std::memcpy(keyBits, key, 64);
        return true;
    }
    if (length == 8) {
        bytesToBits(reinterpret_cast<const unsigned char*>(key), 8, keyBits);
        return true;
    }
    return false;
}

void DesCrypt::subKeys(const char* keyBits, char subKeys[16][48])
{
    char cd[56];
    for (int i = 0; i < 56; ++i)
        cd[i] = keyBits[PC_1[i]];
    for (int round = 0; round < 16; ++round) {
        for (int shift = 0; shift < MOV[round]; ++shift) {
            const char c0 = cd[0];
            const char d0 = cd[28];
            std::memmove(cd, cd + 1, 27);
            cd[27] = c0;
            std::memmove(cd + 28, cd + 29, 27);
            cd[55] = d0;
        }
        for (int i = 0; i < 48; ++i)
            subKeys[round][i] = cd[PC_2[i]];
    }
}

void DesCrypt::runRounds(const char* inputBits, char subKeys[16][48], bool decipher, char* outBits) const
{
    char lr[64];
    for (int i = 0; i < 64; ++i)
        lr[i] = inputBits[IP[i]];
    char* left = lr;
    char* right = lr + 32;
    for (int round = 0; round < 16; ++round) {
        const char* key = subKeys[decipher ? 15 - round : round];
        char expanded[48];
        for (int i = 0; i < 48; ++i)
            expanded[i] = (right[E[i]] != key[i]) ? '1' : '0';
        char substituted[32];
        for (int box = 0; box < 8; ++box) {
            const char* six = expanded + box * 6;
            const int row = ((six[0] == '1') << 1) | (six[5] == '1');
            const int column = ((six[1] == '1') << 3) | ((six[2] == '1') << 2) | ((six[3] == '1') << 1)
                               | (six[4] == '1');
            const int value = S[box][row][column];
            for (int b = 0; b < 4; ++b)
                substituted[box * 4 + b] = ((value >> (3 - b)) & 1) ? '1' : '0';
        }
        char newRight[32];
        for (int i = 0; i < 32; ++i)
            newRight[i] = (left[i] != substituted[P[i]]) ? '1' : '0';
        std::memcpy(left, right, 32);
        std::memcpy(right, newRight, 32);
    }
    // The last round does not exchange the halves: undo the exchange.
    char preOutput[64];
    std::memcpy(preOutput, right, 32);
    std::memcpy(preOutput + 32, left, 32);
    for (int i = 0; i < 64; ++i)
        outBits[i] = preOutput[IP_1[i]];
}

void DesCrypt::encrypt64bit(const char* block, char subKeys[16][48], char* out)
{
    char bits[64];
    bytesToBits(reinterpret_cast<const unsigned char*>(block), 8, bits);
    char result[64];
    runRounds(bits, subKeys, false, result);
    static const char digits[] = "0123456789abcdef";
    for (int nibble = 0; nibble < 16; ++nibble) {
        const char* four = result + nibble * 4;
        const int value = ((four[0] == '1') << 3) | ((four[1] == '1') << 2) | ((four[2] == '1') << 1)
                          | (four[3] == '1');
        encryptOutput.push_back(digits[value]);
    }
    bitsToBytes(result, 8, reinterpret_cast<unsigned char*>(out));
}

void DesCrypt::decrypt64bit(const char* bits, char subKeys[16][48], char* out)
{
    char result[64];
    runRounds(bits, subKeys, true, result);
    bitsToBytes(result, 8, reinterpret_cast<unsigned char*>(out));
    decryptOutput.append(out, 8);
}

void DesCrypt::encrypt(std::string& data)
{
    char keys[16][48];
    subKeys(keyBits, keys);
    if (data.size() % 8 != 0)
        data.append(8 - data.size() % 8, '\0');
    char out[8];
    for (std::size_t offset = 0; offset < data.size(); offset += 8)
        encrypt64bit(data.data() + offset, keys, out);
    std::memset(keys, 0, sizeof(keys));
}

bool DesCrypt::decrypt(const std::string& data)
{
    if (data.size() % 16 != 0)
        return false;
    for (char c : data)
        if (hexDigitValue(c) < 0)
            return false;
    char keys[16][48];
    subKeys(keyBits, keys);
    char out[8];
    for (std::size_t offset = 0; offset < data.size(); offset += 16) {
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<unsigned char>((hexDigitValue(data[offset + 2 * i]) << 4)
                                                  | hexDigitValue(data[offset + 2 * i + 1]));
        char bits[64];
        bytesToBits(bytes, 8, bits);
        decrypt64bit(bits, keys, out);
    }
    std::memset(keys, 0, sizeof(keys));
    return true;
}
