<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>FarmDataWindow</name>
    <message>
        <source>通算成績</source>
        <translation>Farm Record</translation>
    </message>
    <message>
        <source>プレイ年数：</source>
        <translation>Years played:</translation>
    </message>
    <message>
        <source>年目</source>
        <translation>yrs</translation>
    </message>
    <message>
        <source>獲得賞金：</source>
        <translation>Prize money:</translation>
    </message>
    <message>
        <source>万円</source>
        <translation>M yen</translation>
    </message>
    <message>
        <source>成績：(</source>
        <translation>Record: (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>（うちＧ１：</source>
        <translation>(G1:</translation>
    </message>
    <message>
        <source>勝）</source>
        <translation>wins)</translation>
    </message>
    <message>
        <source>勝率：</source>
        <translation>Win rate:</translation>
    </message>
    <message>
        <source>獲得したＧ１</source>
        <translation>G1 races won</translation>
    </message>
</context>
<context>
    <name>GradePanel</name>
    <message>
        <source>ＳＰ：</source>
        <translation>SP:</translation>
    </message>
    <message>
        <source>ＳＴ：</source>
        <translation>ST:</translation>
    </message>
    <message>
        <source>気性：</source>
        <translation>Temper:</translation>
    </message>
    <message>
        <source>根性：</source>
        <translation>Grit:</translation>
    </message>
    <message>
        <source>健康：</source>
        <translation>Health:</translation>
    </message>
    <message>
        <source>成長型</source>
        <translation>Growth</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>牧場の歩み</source>
        <translation>Farm History</translation>
    </message>
    <message>
        <source>年間獲得賞金</source>
        <translation>Prize money of the year</translation>
    </message>
    <message>
        <source>年末の資金</source>
        <translation>Funds at the year&apos;s end</translation>
    </message>
    <message>
        <source>獲得したＧ１</source>
        <translation>G1 races won</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>万円</source>
        <translation>million yen</translation>
    </message>
    <message>
        <source>獲得したＧ１（レース数）</source>
        <translation>G1 races won (races)</translation>
    </message>
</context>
<context>
    <name>HorsePanel</name>
    <message>
        <source>ＳＰ </source>
        <translation>SP </translation>
    </message>
    <message>
        <source>ＳＴ </source>
        <translation>ST </translation>
    </message>
    <message>
        <source>総賞金：</source>
        <translation>Earnings:</translation>
    </message>
    <message>
        <source>万円</source>
        <translation>M yen</translation>
    </message>
    <message>
        <source>成績： （</source>
        <translation>Record: (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>（うちＧ１：</source>
        <translation>(G1:</translation>
    </message>
    <message>
        <source>勝）</source>
        <translation>wins)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>調教師</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>年</source>
        <translation>yr</translation>
    </message>
    <message>
        <source>月</source>
        <translation>mo</translation>
    </message>
    <message>
        <source>週</source>
        <translation>wk</translation>
    </message>
    <message>
        <source>資産：</source>
        <translation>Funds:</translation>
    </message>
    <message>
        <source>万円</source>
        <translation>M yen</translation>
    </message>
    <message>
        <source>レース１：</source>
        <translation>Race 1:</translation>
    </message>
    <message>
        <source>レース２：</source>
        <translation>Race 2:</translation>
    </message>
    <message>
        <source>レース３：</source>
        <translation>Race 3:</translation>
    </message>
    <message>
        <source>総賞金：</source>
        <translation>Earnings:</translation>
    </message>
    <message>
        <source>戦</source>
        <translation>st</translation>
    </message>
    <message>
        <source>勝</source>
        <translation>W</translation>
    </message>
    <message>
        <source>体重：</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <source>ＳＰ</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>ＳＴ</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>次週に進む</source>
        <translation>Next Week</translation>
    </message>
    <message>
        <source>牧場メニュー</source>
        <translation>Farm</translation>
    </message>
    <message>
        <source>通算成績</source>
        <translation>Farm Record</translation>
    </message>
    <message>
        <source>牧場の歩み</source>
        <translation>Farm History</translation>
    </message>
    <message>
        <source>セリ市へ</source>
        <translation>Go to the Auction</translation>
    </message>
    <message>
        <source>馬メニュー</source>
        <translation>Horse</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>名前の変更</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>引退</source>
        <translation>Retire</translation>
    </message>
    <message>
        <source>種付</source>
        <translation>Stud Service</translation>
    </message>
    <message>
        <source>資料</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>番組表</source>
        <translation>Race Calendar</translation>
    </message>
    <message>
        <source>種牡馬一覧</source>
        <translation>Stallion List</translation>
    </message>
</context>
<context>
    <name>MarketWindow</name>
    <message>
        <source>資産：</source>
        <translation>Funds:</translation>
    </message>
    <message>
        <source>万円</source>
        <translation>M yen</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>NameWindow</name>
    <message>
        <source>仔馬に名前をつけて下さい。</source>
        <translation>Please name the foal.</translation>
    </message>
    <message>
        <source>命名</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>OddsPanel</name>
    <message>
        <source>生まれる仔の見込み</source>
        <translation>The foal&apos;s prospects</translation>
    </message>
</context>
<context>
    <name>OldStartWindow</name>
    <message>
        <source>レース距離を決定して下さい。(1000ｍ～4000ｍ)</source>
        <translation>Choose the race distance (1000 m to 4000 m).</translation>
    </message>
    <message>
        <source>00ｍ</source>
        <translation>00 m</translation>
    </message>
    <message>
        <source>出走</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>OldWindow</name>
    <message>
        <source>登録&gt;&gt;</source>
        <translation>Enter &gt;&gt;</translation>
    </message>
    <message>
        <source>レース</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&lt;&lt;回避</source>
        <translation>&lt;&lt; Withdraw</translation>
    </message>
</context>
<context>
    <name>ProgramWindow</name>
    <message>
        <source>年</source>
        <translation>yr</translation>
    </message>
    <message>
        <source>月</source>
        <translation>mo</translation>
    </message>
    <message>
        <source>週</source>
        <translation>wk</translation>
    </message>
    <message>
        <source>レース１：</source>
        <translation>Race 1:</translation>
    </message>
    <message>
        <source>レース２：</source>
        <translation>Race 2:</translation>
    </message>
    <message>
        <source>レース３：</source>
        <translation>Race 3:</translation>
    </message>
    <message>
        <source>週の番組表を表示中</source>
        <translation>week&apos;s races shown</translation>
    </message>
    <message>
        <source>&lt;&lt;前の週</source>
        <translation>&lt;&lt; Prev Week</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>次の週&gt;&gt;</source>
        <translation>Next Week &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>RaceWindow</name>
    <message>
        <source>スキップ</source>
        <translation>Skip</translation>
    </message>
</context>
<context>
    <name>SellingWindow</name>
    <message>
        <source>能力</source>
        <translation>Abilities</translation>
    </message>
    <message>
        <source>購入</source>
        <translation>Buy</translation>
    </message>
</context>
<context>
    <name>ServiceWindow</name>
    <message>
        <source>父</source>
        <translation>Sire</translation>
    </message>
    <message>
        <source>母</source>
        <translation>Dam</translation>
    </message>
    <message>
        <source>種付</source>
        <translation>Cover</translation>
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
    <message>
        <source>育成</source>
        <translation>Raise</translation>
    </message>
    <message>
        <source>レース</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
</context>
</TS>
