#pragma once

#include <array>
#include <string>

// DES (FIPS 46) in electronic-codebook mode, worked on bit strings: every bit
// is one character '0' or '1', most significant bit of a byte first.
// encrypt() produces lower-case hexadecimal text, 16 digits per 8-byte block;
// decrypt() takes such text (either letter case) and produces the plain bytes.
class DesCrypt
{
public:
    DesCrypt();
    ~DesCrypt();
    DesCrypt(const DesCrypt&) = delete;
    DesCrypt& operator=(const DesCrypt&) = delete;

    // Takes a zero-terminated key of 8 bytes or of 64 bit characters and
    // empties both outputs. Any other length keeps the key bits as they were
    // and returns false (the outputs are still emptied).
    bool setKey(const char* key);

    static void subKeys(const char* keyBits, char subKeys[16][48]);

    // Enciphers 8 bytes at block; appends 16 hex digits to encryptOutput and
    // writes the 8 cipher bytes to out.
    void encrypt64bit(const char* block, char subKeys[16][48], char* out);
    // Deciphers one block given as 64 bit characters; writes the 8 plain
    // bytes to out and appends them to decryptOutput.
    void decrypt64bit(const char* bits, char subKeys[16][48], char* out);

    // Pads data in place with zero bytes to whole blocks, then enciphers it.
    void encrypt(std::string& data);
    // Deciphers hex text of whole 16-digit groups. Text with other
    // characters or another length is refused: false, outputs untouched.
    bool decrypt(const std::string& data);

    const std::string& getEncryptOutput() const { return encryptOutput; }
    const std::string& getDecryptOutput() const { return decryptOutput; }

    // Permutation and selection tables count bit positions from 0.
    static const std::array<int, 56> PC_1;
    static const std::array<int, 16> MOV;
    static const std::array<int, 48> PC_2;
    static const std::array<int, 64> IP;
    static const std::array<int, 48> E;
    static const int S[8][4][16];
    static const std::array<int, 32> P;
    static const std::array<int, 64> IP_1;

private:
    void runRounds(const char* inputBits, char subKeys[16][48], bool decipher, char* outBits) const;

    std::string encryptOutput;
    std::string decryptOutput;
    char* keyBits;
};
