<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>MainWindow</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>レースの音楽を鳴らす</source>
        <translation>Play the race music</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>レースの速さ</source>
        <translation>Race speed</translation>
    </message>
    <message>
        <source>言語の変更は次回の起動から有効になります。</source>
        <translation>A new language takes effect the next time the game starts.</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
</context>
</TS>
