#include "helpers/dataPacket.h"
#include "helpers/desCrypt.h"
#include "helpers/storedCodeCipher.h"

#include "paths/apppaths.h"
#include "base/zelconfig.h"

#include <QRegularExpression>
#include <QtTest>

using namespace ZELStudio;

class TestStoredCodeCipher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void desKnownAnswer();
    void desDecipherUndoesEncipher();
    void desKeyOfWrongLengthRefused();
    void desDecryptRefusesBadText_data();
    void desDecryptRefusesBadText();
    void desNoChaining();

    void storedKeyIsStable();
    void cipherLength_data();
    void cipherLength();
    void roundTrip_data();
    void roundTrip();
    void upperCaseCipherDeciphersAlike();
    void decryptionRefusesBadInput_data();
    void decryptionRefusesBadInput();

    void md5();
    void toHexStr_data();
    void toHexStr();

    void keyFromSetting();
};

void TestStoredCodeCipher::initTestCase()
{
    // Settings go to a throw-away per-user directory.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(AppPaths::ensureAppdataPath());
    QFile::remove(ZELConfig::getConfigPath());
}

static QByteArray kKnownKey = QByteArray::fromHex("133457799BBCDFF1");

void TestStoredCodeCipher::desKnownAnswer()
{
    DesCrypt des;
    QVERIFY(des.setKey(kKnownKey.constData()));
    std::string block("\x01\x23\x45\x67\x89\xAB\xCD\xEF", 8);
    des.encrypt(block);
    QCOMPARE(QString::fromStdString(des.getEncryptOutput()), QStringLiteral("85e813540f0ab405"));

    // The same key given as 64 bit characters.
    QByteArray bits;
    for (char byte : kKnownKey)
        for (int b = 7; b >= 0; --b)
            bits.append(((static_cast<quint8>(byte) >> b) & 1) ? '1' : '0');
    DesCrypt fromBits;
    QVERIFY(fromBits.setKey(bits.constData()));
    std::string again("\x01\x23\x45\x67\x89\xAB\xCD\xEF", 8);
    fromBits.encrypt(again);
    QCOMPARE(QString::fromStdString(fromBits.getEncryptOutput()), QStringLiteral("85e813540f0ab405"));
}

void TestStoredCodeCipher::desDecipherUndoesEncipher()
{
    DesCrypt des;
    des.setKey(kKnownKey.constData());
    QVERIFY(des.decrypt("85E813540F0AB405"));
    QCOMPARE(QByteArray::fromStdString(des.getDecryptOutput()), QByteArray::fromHex("0123456789ABCDEF"));

    // Outputs keep growing until the key is set again.
    QVERIFY(des.decrypt("85e813540f0ab405"));
    QCOMPARE(des.getDecryptOutput().size(), std::size_t(16));
    des.setKey(kKnownKey.constData());
    QVERIFY(des.getDecryptOutput().empty());
}

void TestStoredCodeCipher::desKeyOfWrongLengthRefused()
{
    DesCrypt des;
    QVERIFY(des.setKey(kKnownKey.constData()));
    QVERIFY(!des.setKey("short"));
    QVERIFY(!des.setKey(nullptr));
    // The earlier key stays in force.
    std::string block("\x01\x23\x45\x67\x89\xAB\xCD\xEF", 8);
    des.encrypt(block);
    QCOMPARE(QString::fromStdString(des.getEncryptOutput()), QStringLiteral("85e813540f0ab405"));
}

void TestStoredCodeCipher::desDecryptRefusesBadText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("odd length") << QByteArray("85e813540f0ab40");
    QTest::newRow("not whole block") << QByteArray("85e813540f0ab40511");
    QTest::newRow("non-hex digit") << QByteArray("85e813540f0ab40g");
    QTest::newRow("blank") << QByteArray("85e81354 f0ab4055");
}

void TestStoredCodeCipher::desDecryptRefusesBadText()
{
    QFETCH(QByteArray, text);
    DesCrypt des;
    des.setKey(kKnownKey.constData());
    QVERIFY(!des.decrypt(text.toStdString()));
    QVERIFY(des.getDecryptOutput().empty());
}

void TestStoredCodeCipher::desNoChaining()
{
    DesCrypt des;
    des.setKey(kKnownKey.constData());
    std::string data("ABCDEFGHABCDEFGH");
    des.encrypt(data);
    const std::string& out = des.getEncryptOutput();
    QCOMPARE(out.size(), std::size_t(32));
    QCOMPARE(out.substr(0, 16), out.substr(16, 16));
}

void TestStoredCodeCipher::storedKeyIsStable()
{
    // Projects written by every earlier version are deciphered with this key:
    // a change here makes them unreadable.
    QCOMPARE(dataEncryption(QStringLiteral("Velmora!")), QStringLiteral("d8f22861ea0848a5"));
    QCOMPARE(storedCodeKey().size(), 8);
}

void TestStoredCodeCipher::cipherLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digits");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("1 byte") << QStringLiteral("a") << 16;
    QTest::newRow("8 bytes") << QStringLiteral("12345678") << 16;
    QTest::newRow("9 bytes") << QStringLiteral("123456789") << 32;
    QTest::newRow("3 chinese = 9 bytes") << QStringLiteral(u"控制器") << 32;
}

void TestStoredCodeCipher::cipherLength()
{
    QFETCH(QString, text);
    QFETCH(int, digits);
    const QString cipher = dataEncryption(text);
    QCOMPARE(cipher.size(), digits);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]*$")).match(cipher).hasMatch());
}

void TestStoredCodeCipher::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("ascii") << QStringLiteral("PROGRAM main\nVAR x : INT; END_VAR\nx := x + 1;\nEND_PROGRAM\n");
    QTest::newRow("exact block") << QStringLiteral("ABCDEFGH");
    QTest::newRow("chinese") << QStringLiteral(u"(* 电机控制 *) y := 1;");
}

void TestStoredCodeCipher::roundTrip()
{
    QFETCH(QString, text);
    bool ok = false;
    QCOMPARE(dataDecryption(dataEncryption(text), &ok), text);
    QVERIFY(ok);
}

void TestStoredCodeCipher::upperCaseCipherDeciphersAlike()
{
    const QString text = QStringLiteral(u"x := 电机;");
    const QString cipher = dataEncryption(text);
    QCOMPARE(dataDecryption(cipher.toUpper()), text);
}

void TestStoredCodeCipher::decryptionRefusesBadInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain text") << QStringLiteral("PROGRAM main");
    QTest::newRow("short") << QStringLiteral("d8f22861ea0848a");
    QTest::newRow("not whole block") << QStringLiteral("d8f22861ea0848a5d8");
    QTest::newRow("non-latin") << QStringLiteral(u"d8f22861ea0848a控");
}

void TestStoredCodeCipher::decryptionRefusesBadInput()
{
    QFETCH(QString, text);
    bool ok = true;
    QCOMPARE(dataDecryption(text, &ok), QString());
    QVERIFY(!ok);
}

void TestStoredCodeCipher::md5()
{
    QCOMPARE(DataPacket::calcMd5Hash("", 0).toHex(), QByteArray("d41d8cd98f00b204e9800998ecf8427e"));
    QCOMPARE(DataPacket::calcMd5Hash(nullptr, 5).toHex(), QByteArray("d41d8cd98f00b204e9800998ecf8427e"));
    const char data[] = "abc-and-more";
    QCOMPARE(DataPacket::calcMd5Hash(data, 3).toHex(), QByteArray("900150983cd24fb0d6963f7d28e17f72"));
    QCOMPARE(DataPacket::calcMd5Hash(data, 3).size(), 16);
}

void TestStoredCodeCipher::toHexStr_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");
    const QByteArray bytes = QByteArray::fromHex("01ab");
    QTest::newRow("all") << bytes << 0 << "01AB";
    QTest::newRow("one digit keeps a byte") << bytes << 1 << "01";
    QTest::newRow("three digits round up") << bytes << 3 << "01AB";
    QTest::newRow("more than there is") << bytes << 10 << "01AB";
    QTest::newRow("negative") << bytes << -1 << "";
    QTest::newRow("empty data") << QByteArray() << 0 << "";
}

void TestStoredCodeCipher::toHexStr()
{
    QFETCH(QByteArray, data);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    QCOMPARE(DataPacket::toHexStr(data, digits), expected);
}

void TestStoredCodeCipher::keyFromSetting()
{
    const QString text = QStringLiteral("PROGRAM main");
    const QString withDefault = dataEncryption(text);

    // A setting of the wrong length keeps the built-in key.
    QVERIFY(ZELConfig::setConfigData(kStoredCodeKeySetting, QStringLiteral("short")));
    QCOMPARE(dataEncryption(text), withDefault);

    QVERIFY(ZELConfig::setConfigData(kStoredCodeKeySetting, QStringLiteral("Abcdefgh")));
    QCOMPARE(storedCodeKey(), QByteArray("Abcdefgh"));
    const QString withSetting = dataEncryption(text);
    QVERIFY(withSetting != withDefault);
    QCOMPARE(dataDecryption(withSetting), text);
    QVERIFY(dataDecryption(withDefault) != text);

    QFile::remove(ZELConfig::getConfigPath());
    QCOMPARE(dataEncryption(text), withDefault);
}

QTEST_GUILESS_MAIN(TestStoredCodeCipher)
#include "tst_storedcodecipher.moc"
