<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>Announcer</name>
    <message>
        <source>何某競馬場&#x3000;第%1レース&#x3000;%2</source>
        <translation>Anytown, Race %1: the %2</translation>
    </message>
    <message>
        <source>芝&#x3000;%1ｍで行われます</source>
        <translation>run over %1 metres on the turf</translation>
    </message>
    <message>
        <source>出走馬および枠順は</source>
        <translation>and here is the field, by gate</translation>
    </message>
    <message>
        <source>以上のようになっております</source>
        <translation>and that&apos;s your field</translation>
    </message>
    <message>
        <source>スタートしました</source>
        <translation>And they&apos;re off!</translation>
    </message>
    <message>
        <source>各馬まずまずのスタートを切りました</source>
        <translation>A good clean break for all of them</translation>
    </message>
    <message>
        <source>おっと&#x3000;%1が出遅れました</source>
        <translation>Oh! %1 has missed the break</translation>
    </message>
    <message>
        <source>それ以外はまずまずのスタートを切りました</source>
        <translation>the rest are away cleanly</translation>
    </message>
    <message>
        <source>%1もダッシュがつきません</source>
        <translation>and %1 is slowly away too</translation>
    </message>
    <message>
        <source>まず%1が&#x3000;先頭に立ちました</source>
        <translation>%1 goes to the front early</translation>
    </message>
    <message>
        <source>続いて&#x3000;%1が２番手です</source>
        <translation>%1 settles in second</translation>
    </message>
    <message>
        <source>先頭は%1です</source>
        <translation>%1 leads the way</translation>
    </message>
    <message>
        <source>%1が&#x3000;敢然と先頭に立ちました</source>
        <translation>%1 boldly takes up the running</translation>
    </message>
    <message>
        <source>大きく開いて&#x3000;</source>
        <translation>a big gap back to </translation>
    </message>
    <message numerus="yes">
        <source>%1馬身ほど開いて&#x3000;</source>
        <translation>
            <numerusform>%1 length back to </numerusform>
            <numerusform>%1 lengths back to </numerusform>
        </translation>
    </message>
    <message>
        <source>そして&#x3000;</source>
        <translation>then </translation>
    </message>
    <message>
        <source>ほとんど差が無く&#x3000;</source>
        <translation>right there with them, </translation>
    </message>
    <message>
        <source>あるいは&#x3000;</source>
        <translation>alongside, </translation>
    </message>
    <message>
        <source>並んで&#x3000;</source>
        <translation>upsides, </translation>
    </message>
    <message>
        <source>これを見るようにして&#x3000;</source>
        <translation>tracking them, </translation>
    </message>
    <message>
        <source>それから&#x3000;</source>
        <translation>next comes </translation>
    </message>
    <message>
        <source>その後ろに&#x3000;</source>
        <translation>behind them, </translation>
    </message>
    <message>
        <source>少し開いて&#x3000;</source>
        <translation>a little gap to </translation>
    </message>
    <message>
        <source>800ｍの標識を通過しました</source>
        <translation>They pass the 800 metre pole</translation>
    </message>
    <message>
        <source>先頭は&#x3000;%1</source>
        <translation>%1 in front</translation>
    </message>
    <message>
        <source>これで８頭&#x3000;全部</source>
        <translation>and that&apos;s all eight</translation>
    </message>
    <message>
        <source>もう一度先頭から見てみましょう</source>
        <translation>Back to the front once more</translation>
    </message>
    <message>
        <source>このあたりから&#x3000;後続馬もじわじわと差を詰めてきます</source>
        <translation>The chasers are closing the gap now</translation>
    </message>
    <message>
        <source>並んで&#x3000;%1</source>
        <translation>upsides, %1</translation>
    </message>
    <message>
        <source>さらにその後ろからは&#x3000;%1</source>
        <translation>and behind them, %1</translation>
    </message>
    <message>
        <source>その後ろに&#x3000;%1</source>
        <translation>behind, %1</translation>
    </message>
    <message>
        <source>２番手は&#x3000;%1</source>
        <translation>%1 is second</translation>
    </message>
    <message>
        <source>%1がトップを独走しています</source>
        <translation>%1 is running away with it</translation>
    </message>
    <message numerus="yes">
        <source>その差およそ&#x3000;%1馬身</source>
        <translation>
            <numerusform>by about %1 length</numerusform>
            <numerusform>by about %1 lengths</numerusform>
        </translation>
    </message>
    <message>
        <source>先頭は&#x3000;%1です</source>
        <translation>%1 still leads</translation>
    </message>
    <message>
        <source>さあ&#x3000;直線の叩き合い</source>
        <translation>Now the battle up the straight!</translation>
    </message>
    <message>
        <source>第４コーナーを回って&#x3000;直線に入ります</source>
        <translation>Round the final turn and into the straight</translation>
    </message>
    <message>
        <source>先頭は&#x3000;%1！</source>
        <translation>%1 in front!</translation>
    </message>
    <message>
        <source>並んで&#x3000;%1！</source>
        <translation>%1 right alongside!</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>２頭の叩き合い！</source>
        <translation>they&apos;re slugging it out!</translation>
    </message>
    <message>
        <source>さらにその後ろから&#x3000;%1！</source>
        <translation>and %1 coming behind them!</translation>
    </message>
    <message>
        <source>その後ろに&#x3000;%1！</source>
        <translation>%1 just behind!</translation>
    </message>
    <message>
        <source>さらにその後ろからは&#x3000;%1！</source>
        <translation>and here comes %1!</translation>
    </message>
    <message>
        <source>２番手は&#x3000;%1！</source>
        <translation>%1 second!</translation>
    </message>
    <message>
        <source>%1&#x3000;独走！</source>
        <translation>%1 clear on their own!</translation>
    </message>
    <message>
        <source>このまま決まってしまうのか！</source>
        <translation>Can anything catch them?</translation>
    </message>
    <message numerus="yes">
        <source>その差は&#x3000;およそ%1馬身！</source>
        <translation>
            <numerusform>about %1 length in it!</numerusform>
            <numerusform>about %1 lengths in it!</numerusform>
        </translation>
    </message>
    <message>
        <source>%1！</source>
        <translation>%1!</translation>
    </message>
    <message>
        <source>さぁ&#x3000;どっちだどっちだ！</source>
        <translation>Which one? Which one?</translation>
    </message>
    <message>
        <source>２頭の一騎打ち！</source>
        <translation>it&apos;s a two-horse war!</translation>
    </message>
    <message>
        <source>すぐ後ろに&#x3000;%1！</source>
        <translation>%1 right on their heels!</translation>
    </message>
    <message>
        <source>%1は&#x3000;現在３番手！</source>
        <translation>%1 now third!</translation>
    </message>
    <message>
        <source>さらに&#x3000;%1！</source>
        <translation>and %1!</translation>
    </message>
    <message>
        <source>%1&#x3000;先頭！</source>
        <translation>%1 in front!</translation>
    </message>
    <message numerus="yes">
        <source>%1馬身のリード！</source>
        <translation>
            <numerusform>a lead of %1 length!</numerusform>
            <numerusform>a lead of %1 lengths!</numerusform>
        </translation>
    </message>
    <message>
        <source>そして２番手に&#x3000;%1！</source>
        <translation>%1 second!</translation>
    </message>
    <message>
        <source>%1が２番手！</source>
        <translation>%1 in second!</translation>
    </message>
    <message numerus="yes">
        <source>その差は%1馬身ほど！</source>
        <translation>
            <numerusform>about %1 length between them!</numerusform>
            <numerusform>about %1 lengths between them!</numerusform>
        </translation>
    </message>
    <message>
        <source>%1が&#x3000;完全に抜け出した！</source>
        <translation>%1 has pulled clear!</translation>
    </message>
    <message>
        <source>そして２番手には&#x3000;%1！</source>
        <translation>and %1 in second!</translation>
    </message>
    <message>
        <source>%1番&#x3000;%2</source>
        <translation>#%1 %2</translation>
    </message>
    <message>
        <source>以上のように確定しました</source>
        <translation>and that&apos;s the official result</translation>
    </message>
    <message>
        <source>１枠１番&#x3000;</source>
        <translation>Gate 1: </translation>
    </message>
    <message>
        <source>２枠２番&#x3000;</source>
        <translation>Gate 2: </translation>
    </message>
    <message>
        <source>３枠３番&#x3000;</source>
        <translation>Gate 3: </translation>
    </message>
    <message>
        <source>４枠４番&#x3000;</source>
        <translation>Gate 4: </translation>
    </message>
    <message>
        <source>５枠５番&#x3000;</source>
        <translation>Gate 5: </translation>
    </message>
    <message>
        <source>６枠６番&#x3000;</source>
        <translation>Gate 6: </translation>
    </message>
    <message>
        <source>７枠７番&#x3000;</source>
        <translation>Gate 7: </translation>
    </message>
    <message>
        <source>８枠８番&#x3000;</source>
        <translation>Gate 8: </translation>
    </message>
    <message>
        <source>１着&#x3000;</source>
        <translation>1st </translation>
    </message>
    <message>
        <source>２着&#x3000;</source>
        <translation>2nd </translation>
    </message>
    <message>
        <source>３着&#x3000;</source>
        <translation>3rd </translation>
    </message>
    <message>
        <source>４着&#x3000;</source>
        <translation>4th </translation>
    </message>
    <message>
        <source>５着&#x3000;</source>
        <translation>5th </translation>
    </message>
    <message>
        <source>６着&#x3000;</source>
        <translation>6th </translation>
    </message>
    <message>
        <source>７着&#x3000;</source>
        <translation>7th </translation>
    </message>
    <message>
        <source>８着&#x3000;</source>
        <translation>8th </translation>
    </message>
</context>
<context>
    <name>Auction</name>
    <message>
        <source>牝</source>
        <translation>filly</translation>
    </message>
    <message>
        <source>牡</source>
        <translation>colt</translation>
    </message>
    <message>
        <source>セリ馬%1、%2、%3万円</source>
        <translation>Lot %1, %2, %3M</translation>
    </message>
</context>
<context>
    <name>BackupForm</name>
    <message>
        <source>%1年%2月第%3週</source>
        <translation>year %1, month %2, week %3</translation>
    </message>
    <message>
        <source>%1年目の初め</source>
        <translation>Start of year %1</translation>
    </message>
    <message>
        <source>再開する前の牧場</source>
        <translation>Before a restore</translation>
    </message>
    <message>
        <source>%1&#x3000;（壊れていて使えません）</source>
        <translation>%1 (damaged, cannot be used)</translation>
    </message>
    <message>
        <source>%1&#x3000;%2&#x3000;資金 %3万円&#x3000;%4頭&#x3000;G1 %5/23</source>
        <translation>%1 (%2): %3M, %4 horses, G1 %5/23</translation>
    </message>
    <message>
        <source>まだバックアップがありません。
年が明けるたびに、その年の初めの牧場が保存されます。</source>
        <translation>No backups yet.
Each new year, the farm as the year begins is kept.</translation>
    </message>
    <message>
        <source>このバックアップは壊れているため、再開できません。</source>
        <translation>This backup is damaged and cannot be restored.</translation>
    </message>
    <message>
        <source>%1（%2）から再開しますか？
今の牧場は「再開する前の牧場」として残るので、元に戻せます。</source>
        <translation>Resume from %1 (%2)?
The present farm is kept as it was before the restore, so this can be undone.</translation>
    </message>
    <message>
        <source>再開できませんでした。牧場はそのままです。
%1</source>
        <translation>The backup could not be restored. The farm is as it was.
%1</translation>
    </message>
    <message>
        <source>%1から再開します。</source>
        <translation>Resuming from %1.</translation>
    </message>
    <message>
        <source>%1に再開する前の牧場</source>
        <translation>Before restore of %1</translation>
    </message>
    <message>
        <source>再開する前の牧場は新しい%1つまで残すため、次の牧場は消えます。</source>
        <translation>The %1 latest farms from before a restore are kept, so this one is removed:</translation>
    </message>
</context>
<context>
    <name>BackupWindow</name>
    <message>
        <source>バックアップから再開</source>
        <translation>Resume from a Backup</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>毎年の初めに作られる牧場の写しです。</source>
        <translation>Copies of the farm, made at the start of every year.</translation>
    </message>
    <message>
        <source>再開できるバックアップです。選んで「再開」を押すと、その時点から牧場をやり直します。</source>
        <translation>The backups you can resume from. Choose one and press Resume to play on from that point.</translation>
    </message>
    <message>
        <source>選んだバックアップについて知らせます。</source>
        <translation>About the backup you chose.</translation>
    </message>
    <message>
        <source>選んだバックアップから再開します。今の牧場も「再開する前の牧場」として残ります。</source>
        <translation>Resumes from the chosen backup. The farm as it is now is kept as &quot;Before last restore&quot;.</translation>
    </message>
    <message>
        <source>何もせずに閉じます。</source>
        <translation>Closes without changing anything.</translation>
    </message>
    <message>
        <source>バックアップ</source>
        <translation>Backups</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>休養をとる</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>レース１に出走</source>
        <translation>Run in Race 1</translation>
    </message>
    <message>
        <source>レース２に出走</source>
        <translation>Run in Race 2</translation>
    </message>
    <message>
        <source>レース３に出走</source>
        <translation>Run in Race 3</translation>
    </message>
    <message>
        <source>ＳＰ調教(弱)</source>
        <translation>SP light</translation>
    </message>
    <message>
        <source>ＳＰ調教(中)</source>
        <translation>SP medium</translation>
    </message>
    <message>
        <source>ＳＰ調教(強)</source>
        <translation>SP hard</translation>
    </message>
    <message>
        <source>ＳＴ調教(弱)</source>
        <translation>ST light</translation>
    </message>
    <message>
        <source>ＳＴ調教(中)</source>
        <translation>ST medium</translation>
    </message>
    <message>
        <source>ＳＴ調教(強)</source>
        <translation>ST hard</translation>
    </message>
    <message>
        <source>１ヶ月放牧する</source>
        <translation>Month at pasture</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <source>このレースへの出走には、５勝（うちＧ１２勝）以上が必要です。</source>
        <translation>This race needs 5 wins or more (2 of them G1).</translation>
    </message>
    <message numerus="yes">
        <source>このレースへの出走には、%1勝以上が必要です。</source>
        <translation>
            <numerusform>This race needs %1 win or more.</numerusform>
            <numerusform>This race needs %1 wins or more.</numerusform>
        </translation>
    </message>
    <message>
        <source>このレースには、未勝利馬しか出走させることができません。</source>
        <translation>Only maidens may run in this race.</translation>
    </message>
    <message>
        <source>このレースには、２歳馬しか出走させることができません。</source>
        <translation>Only two-year-olds may run in this race.</translation>
    </message>
    <message>
        <source>このレースには、３歳馬しか出走させることができません。</source>
        <translation>Only three-year-olds may run in this race.</translation>
    </message>
    <message>
        <source>このレースには、４歳以上の馬を出走させることができません。</source>
        <translation>Horses of four or older may not run in this race.</translation>
    </message>
    <message>
        <source>２歳馬は７月からしかレースに出走させられません。</source>
        <translation>Two-year-olds may race only from July on.</translation>
    </message>
    <message>
        <source>このレースには、牝馬しか出走させることができません。</source>
        <translation>Only fillies and mares may run in this race.</translation>
    </message>
    <message>
        <source>レースに同時に２頭以上出走させることはできません。</source>
        <translation>You cannot enter two horses in the same race.</translation>
    </message>
</context>
<context>
    <name>Exhibition</name>
    <message>
        <source>引退馬の記録が読めないため、エキシビジョンを開けません。</source>
        <translation>The retired horses&apos; records cannot be read, so the exhibition cannot open.</translation>
    </message>
</context>
<context>
    <name>FarmBackup</name>
    <message>
        <source>今年のバックアップを作れませんでした。牧場はこのまま続けられます。
%1</source>
        <translation>This year&apos;s backup could not be made. The farm goes on as it is.
%1</translation>
    </message>
</context>
<context>
    <name>FarmDataForm</name>
    <message>
        <source>賞金</source>
        <translation>Prize money</translation>
    </message>
    <message>
        <source>種牡馬としての売却</source>
        <translation>Colts sold to stud</translation>
    </message>
    <message>
        <source>飼育費</source>
        <translation>Upkeep</translation>
    </message>
    <message>
        <source>出走料</source>
        <translation>Race fees</translation>
    </message>
    <message>
        <source>調教料</source>
        <translation>Training fees</translation>
    </message>
    <message>
        <source>種付料</source>
        <translation>Stud fees</translation>
    </message>
    <message>
        <source>馬の購入</source>
        <translation>Horses bought</translation>
    </message>
    <message>
        <source>借入金の返済</source>
        <translation>Loan repaid</translation>
    </message>
    <message>
        <source>収支</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>借入金はすべて返済しました。</source>
        <translation>The loan is repaid in full.</translation>
    </message>
    <message>
        <source>借入金の残り：%1万円（あと%2回）
次の返済：%3年%4月第%5週</source>
        <translation>Loan still to pay: %1M, instalments left: %2
Next instalment: year %3, month %4, week %5</translation>
    </message>
    <message>
        <source>収支の記録が読めないため、収支を表示できません。ファイルはそのままにしてあります。</source>
        <translation>The money record cannot be read, so the statement cannot be shown. The file is left as it is.</translation>
    </message>
    <message>
        <source>飼育費：１頭につき週%1万円（いま%2頭で週%3万円）</source>
        <translation>Upkeep: %1M a horse a week (%2 in the stable now: %3M a week)</translation>
    </message>
</context>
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
        <translation>Prizes:</translation>
    </message>
    <message>
        <source>万円</source>
        <translation>M</translation>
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
    <message>
        <source>牧場の始まりからの成績です。</source>
        <translation>The farm&apos;s record since it began.</translation>
    </message>
    <message>
        <source>牧場を始めてから何年目かです。</source>
        <translation>The farm&apos;s year of play.</translation>
    </message>
    <message>
        <source>牧場の馬が獲得した賞金の合計です（万円）。</source>
        <translation>All the prizes the farm&apos;s horses have won, in millions of yen.</translation>
    </message>
    <message>
        <source>牧場の馬の出走数、１着、２着、３着の数です（出走数-１着-２着-３着）。</source>
        <translation>The farm&apos;s starts, wins, seconds and thirds (starts-wins-seconds-thirds).</translation>
    </message>
    <message>
        <source>Ｇ１レースで勝った数です。</source>
        <translation>Wins in G1 races.</translation>
    </message>
    <message>
        <source>出走数のうち勝った割合です。</source>
        <translation>Wins as a share of starts.</translation>
    </message>
    <message>
        <source>23のＧ１レースです。勝ったレースに印がつきます。全部勝つと難しさが１段上がります。</source>
        <translation>The 23 G1 races; each is marked once won. Win them all and the difficulty goes up a level.</translation>
    </message>
    <message>
        <source>Ｇ１レースです。印は、この段階でもう勝ったレースです。</source>
        <translation>A G1 race; marked if your horses have won it at this level.</translation>
    </message>
    <message>
        <source>通算成績を閉じます。</source>
        <translation>Closes the Farm Record.</translation>
    </message>
    <message>
        <source>今年と昨年、牧場のお金が何に入り、何に出ていったかです。</source>
        <translation>Where the farm&apos;s money came from and where it went, this year and last year.</translation>
    </message>
    <message>
        <source>収入は＋、支出は−で、万円で表します。年は週を進めて年が明けるまでです。</source>
        <translation>Money in with a plus, money out with a minus, in millions of yen. A year runs until the week advance that starts the next.</translation>
    </message>
    <message>
        <source>毎週、牧場のすべての馬（仔馬と繁殖牝馬も）にかかる費用です。</source>
        <translation>What every horse of the farm costs each week, foals and broodmares included.</translation>
    </message>
    <message>
        <source>６年目から15年目の年末に、毎年5000万円ずつ返済します。</source>
        <translation>¥50M of the loan is repaid at the end of each year from year 6 to year 15.</translation>
    </message>
    <message>
        <source>収支の記録について知らせます。</source>
        <translation>Tells about the record of the farm&apos;s money.</translation>
    </message>
    <message>
        <source>収支（万円）</source>
        <translation>Money (millions of yen)</translation>
    </message>
    <message>
        <source>今年と昨年の収支</source>
        <translation>Money this year and last year</translation>
    </message>
    <message>
        <source>今年</source>
        <translation>This year</translation>
    </message>
    <message>
        <source>昨年</source>
        <translation>Last year</translation>
    </message>
</context>
<context>
    <name>FarmLock</name>
    <message>
        <source>この牧場はすでに別のゲームで開かれています。
ゲームを終了します。</source>
        <translation>This farm is already open in another game.
The game ends.</translation>
    </message>
    <message>
        <source>yyyy年M月d日 H:mm</source>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <source>この牧場のロックファイル %1 を読めません（%2）。
%3 に作られたファイルで、ほかのプログラムがこの牧場を使っているかどうか確かめられません。

使っているプログラムがなければ、このまま開いてかまいません。
この牧場を開きますか？</source>
        <translation>The farm&apos;s lock file %1 cannot be read (%2).
It was made at %3, and whether another program is using this farm cannot be checked.

If no program is using it, the farm can safely be opened.
Open this farm?</translation>
    </message>
    <message>
        <source>この牧場は、コンピュータ「%1」で %2 に開かれたままです。
このコンピュータからは、そのゲームがまだ動いているかどうか確かめられません。

そのゲームがもう動いていなければ、このまま開いてかまいません。
この牧場を開きますか？</source>
        <translation>This farm was opened on the computer &quot;%1&quot; at %2 and is still marked as open.
From this computer, the game cannot check whether that game is still running.

If it is no longer running, the farm can safely be opened.
Open this farm?</translation>
    </message>
    <message>
        <source>この牧場はいま %1（プロセス %2）が使っています。
終わってから、もう一度起動してください。
ゲームを終了します。</source>
        <translation>This farm is in use by %1 (process %2).
Start the game again once it has finished.
The game ends.</translation>
    </message>
    <message>
        <source>この牧場のロックファイル %1 の場所にフォルダがあるため、牧場を開けません。
そのフォルダを移すか名前を変えてから、もう一度起動してください。
ゲームを終了します。</source>
        <translation>A folder stands where this farm&apos;s lock file %1 belongs, so the farm cannot be opened.
Move or rename that folder, then start the game again.
The game ends.</translation>
    </message>
    <message>
        <source>ロックファイル %1 を取り除けませんでした（%2）。
ゲームを終了します。</source>
        <translation>The lock file %1 could not be removed (%2).
The game ends.</translation>
    </message>
</context>
<context>
    <name>FarmRecovery</name>
    <message>
        <source> の %1 行目</source>
        <translation>, line %1</translation>
    </message>
    <message>
        <source>%1年目の初めのバックアップから再開しますか？
キャンセルを選ぶと、何も変えずに終了します。</source>
        <translation>Resume from the backup made at the start of year %1?
Cancel quits without changing anything.</translation>
    </message>
    <message>
        <source>%1年目の初めから再開します。
読めなかったファイルは %2 に移しました。</source>
        <translation>Resuming from the start of year %1.
The files that could not be read were moved to %2.</translation>
    </message>
    <message>
        <source>保存された牧場のファイルに誤りがあります。</source>
        <translation>A saved farm file has an error.</translation>
    </message>
    <message>
        <source>使えるバックアップがないため、ゲームを終了します。</source>
        <translation>There is no usable backup, so the game will end.</translation>
    </message>
    <message>
        <source>バックアップから再開できなかったため、ゲームを終了します。</source>
        <translation>The backup could not be restored, so the game will end.</translation>
    </message>
    <message>
        <source>牧場の歩みの記録が読めません。</source>
        <translation>The Farm History records cannot be read.</translation>
    </message>
    <message>
        <source>引退馬の記録が読めません。</source>
        <translation>The retired horses&apos; records cannot be read.</translation>
    </message>
    <message>
        <source>牧場はこのまま続けられます。
このファイルは、直すかバックアップから戻すまで書き換えません。</source>
        <translation>The farm plays on.
This file is left as it is until it is repaired or a backup is restored.</translation>
    </message>
</context>
<context>
    <name>G1</name>
    <message>
        <source>GPマイル</source>
        <translation>GP Mile</translation>
    </message>
    <message>
        <source>GPディス</source>
        <translation>GP Dist.</translation>
    </message>
    <message>
        <source>ﾌｪﾌﾞﾗﾘｰ</source>
        <translation>February</translation>
    </message>
    <message>
        <source>高松宮</source>
        <translation>Takamatsu</translation>
    </message>
    <message>
        <source>桜花賞</source>
        <translation>Cherry Bl.</translation>
    </message>
    <message>
        <source>皐月賞</source>
        <translation>Satsuki</translation>
    </message>
    <message>
        <source>天皇賞春</source>
        <translation>Tenno Spr.</translation>
    </message>
    <message>
        <source>NHKﾏｲﾙ</source>
        <translation>NHK Mile</translation>
    </message>
    <message>
        <source>オークス</source>
        <translation>Oaks</translation>
    </message>
    <message>
        <source>ダービー</source>
        <translation>Derby</translation>
    </message>
    <message>
        <source>安田記念</source>
        <translation>Yasuda</translation>
    </message>
    <message>
        <source>宝塚記念</source>
        <translation>Takarazuka</translation>
    </message>
    <message>
        <source>ｽﾌﾟﾘﾝﾀS</source>
        <translation>Sprinters</translation>
    </message>
    <message>
        <source>秋華賞</source>
        <translation>Autumn Fl.</translation>
    </message>
    <message>
        <source>菊花賞</source>
        <translation>Chrysanth.</translation>
    </message>
    <message>
        <source>天皇賞秋</source>
        <translation>Tenno Aut.</translation>
    </message>
    <message>
        <source>ｴﾘｻﾞﾍﾞｽ</source>
        <translation>QE Cup</translation>
    </message>
    <message>
        <source>マイルCS</source>
        <translation>Mile Ch.</translation>
    </message>
    <message>
        <source>ｼﾞｬﾊﾟﾝC</source>
        <translation>Japan Cup</translation>
    </message>
    <message>
        <source>JCダート</source>
        <translation>JC Dirt</translation>
    </message>
    <message>
        <source>阪神ＪＦ</source>
        <translation>Hanshin JF</translation>
    </message>
    <message>
        <source>朝日杯</source>
        <translation>Asahi Cup</translation>
    </message>
    <message>
        <source>有馬記念</source>
        <translation>Arima</translation>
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
        <translation>Mood:</translation>
    </message>
    <message>
        <source>根性：</source>
        <translation>Grit:</translation>
    </message>
    <message>
        <source>健康：</source>
        <translation>Fit:</translation>
    </message>
    <message>
        <source>成長型</source>
        <translation>Growth</translation>
    </message>
    <message>
        <source>生まれ持った素質です。Ｓが最も高く、Ａ・Ｂ・Ｃ・Ｄの順に下がります。一生変わりません。</source>
        <translation>Inborn grades, from S (best) through A, B and C to D. They never change.</translation>
    </message>
    <message>
        <source>ＳＰ（スピード）の素質です。調教とレースでＳＰがどれだけ伸びるかを決めます。</source>
        <translation>The SP (speed) grade: how much SP grows with training and racing.</translation>
    </message>
    <message>
        <source>ＳＴ（スタミナ）の素質です。調教とレースでＳＴがどれだけ伸びるかを決めます。</source>
        <translation>The ST (stamina) grade: how much ST grows with training and racing.</translation>
    </message>
    <message>
        <source>気性です。高いほど出遅れにくくなります。</source>
        <translation>Mood (temperament): the higher, the less often the horse misses the break.</translation>
    </message>
    <message>
        <source>根性です。高いほどゴール前の競り合いで伸びます。</source>
        <translation>Grit: the higher, the more the horse finds in the fight up the straight.</translation>
    </message>
    <message>
        <source>健康です。高いほど毎週の疲れがよく取れます。</source>
        <translation>Fit (health): the higher, the more fatigue goes each week.</translation>
    </message>
    <message>
        <source>成長型です。早熟型は早く伸びて早く衰え、晩成型はゆっくり伸びて長く走ります。</source>
        <translation>Growth type: an early developer improves soon and declines soon; a late one improves slowly and lasts longer.</translation>
    </message>
    <message>
        <source>ＳＰ：%1、ＳＴ：%2、気性：%3、根性：%4、健康：%5、%6</source>
        <translation>SP: %1, ST: %2, Mood: %3, Grit: %4, Fit: %5, growth: %6</translation>
    </message>
</context>
<context>
    <name>Growth</name>
    <message>
        <source>晩成型</source>
        <translation>Late</translation>
    </message>
    <message>
        <source>普通型</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>早熟型</source>
        <translation>Early</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ゲームの説明書です。青い文字の見出しを押すと、その説明へ移ります。</source>
        <translation>The game&apos;s manual. Click a blue heading to go to that section.</translation>
    </message>
    <message>
        <source>説明書の目次に戻ります。</source>
        <translation>Back to the manual&apos;s contents.</translation>
    </message>
    <message>
        <source>ひとつ前に読んでいた所に戻ります。</source>
        <translation>Back to what you were reading before.</translation>
    </message>
    <message>
        <source>ヘルプを閉じます。F1でいつでもまた開けます。</source>
        <translation>Closes the manual. F1 opens it again at any time.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>記録を読めません。</source>
        <translation>The records cannot be read.</translation>
    </message>
    <message>
        <source>まだ記録がありません。
年が明けるたびに、その年の成績が加わります。</source>
        <translation>No records yet.
Each new year adds the year that ended.</translation>
    </message>
    <message>
        <source>不明</source>
        <translation>unknown</translation>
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
        <translation>G1 races won</translation>
    </message>
    <message>
        <source>年ごとの牧場の歩みです。年が明けるたびに１年分が加わります。</source>
        <translation>The farm year by year; each new year adds the year that ended.</translation>
    </message>
    <message>
        <source>棒は年間に獲得した賞金、線は年末の資金（左の目盛、万円）と、その年までに勝ったＧ１の数（右の目盛）です。</source>
        <translation>Bars: the prizes of each year. Lines: the funds at the year&apos;s end (left scale, millions of yen) and the G1 races won by then (right scale).</translation>
    </message>
    <message>
        <source>記録について知らせます。</source>
        <translation>About the records.</translation>
    </message>
    <message>
        <source>牧場の歩みを閉じます。</source>
        <translation>Closes the Farm History.</translation>
    </message>
    <message>
        <source>グラフの数字を年ごとに並べた表です。矢印キーで年と項目を移れます。</source>
        <translation>The chart&apos;s figures, a year to a row. The arrow keys move between years and columns.</translation>
    </message>
    <message>
        <source>牧場の歩みの表（金額は万円）</source>
        <translation>Farm history table (money in millions of yen)</translation>
    </message>
</context>
<context>
    <name>HorseDataWindow</name>
    <message>
        <source>成績を閉じます。</source>
        <translation>Closes the Record.</translation>
    </message>
    <message>
        <source>生まれ持った素質（セリ市や種付で見たもの）と成長型です。一生変わりません。</source>
        <translation>The grades the horse was born with, as the auction or the stud window showed them, and its growth type. They never change.</translation>
    </message>
    <message>
        <source>年齢と、成長の途中か、成長が終わって衰えていく時期かです。</source>
        <translation>Its age, and whether it is still growing or past its growth and declining.</translation>
    </message>
    <message>
        <source>理想の体重との差と、疲れのたまり具合です。</source>
        <translation>How far its weight is from the ideal, and how tired it is.</translation>
    </message>
    <message>
        <source>この馬の出走の一覧です。一行が一回の出走です。</source>
        <translation>Every start of this horse, one line each.</translation>
    </message>
    <message>
        <source>出走の一覧に出ていないことの説明です。</source>
        <translation>What the race history leaves out.</translation>
    </message>
    <message>
        <source>素質&#x3000;ＳＰ：%1&#x3000;ＳＴ：%2&#x3000;気性：%3&#x3000;根性：%4&#x3000;健康：%5&#x3000;%6</source>
        <translation>Grades  SP: %1  ST: %2  Mood: %3  Grit: %4  Fit: %5  %6</translation>
    </message>
    <message>
        <source>年齢：%1&#x3000;%2</source>
        <translation>Age: %1  %2</translation>
    </message>
    <message>
        <source>体重：理想より%1&#x3000;疲れ：%2</source>
        <translation>Weight: %1 from ideal  Fatigue: %2</translation>
    </message>
    <message>
        <source>出走の一覧</source>
        <translation>Race history</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>レース</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>格</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>着順</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>賞金（万円）</source>
        <translation>Prize (¥M)</translation>
    </message>
</context>
<context>
    <name>HorseName</name>
    <message>
        <source>シラナミダッシュ</source>
        <translation>Shiranami Dash</translation>
    </message>
    <message>
        <source>ノハラノコモリウタ</source>
        <translation>Nohara no Komoriuta</translation>
    </message>
    <message>
        <source>ギンガノミカド</source>
        <translation>Ginga no Mikado</translation>
    </message>
    <message>
        <source>トオミチハルカ</source>
        <translation>Tōmichi Haruka</translation>
    </message>
    <message>
        <source>ネバリゴシ</source>
        <translation>Nebarigoshi</translation>
    </message>
    <message>
        <source>イナズマバシリ</source>
        <translation>Inazuma Bashiri</translation>
    </message>
    <message>
        <source>オソザキノハナ</source>
        <translation>Osozaki no Hana</translation>
    </message>
    <message>
        <source>アサヤケボーイ</source>
        <translation>Asayake Boy</translation>
    </message>
    <message>
        <source>アラクレタイショウ</source>
        <translation>Arakure Taishō</translation>
    </message>
    <message>
        <source>ヨイヤミ</source>
        <translation>Yoiyami</translation>
    </message>
    <message>
        <source>ミズホ</source>
        <translation>Mizuho</translation>
    </message>
    <message>
        <source>コマチ</source>
        <translation>Komachi</translation>
    </message>
    <message>
        <source>ソラノ</source>
        <translation>Sora no</translation>
    </message>
    <message>
        <source>セレス</source>
        <translation>Ceres</translation>
    </message>
    <message>
        <source>ナギサ</source>
        <translation>Nagisa</translation>
    </message>
    <message>
        <source>ルリイロ</source>
        <translation>Ruriiro</translation>
    </message>
    <message>
        <source>サザナミ</source>
        <translation>Sazanami</translation>
    </message>
    <message>
        <source>ユウナギ</source>
        <translation>Yūnagi</translation>
    </message>
    <message>
        <source>ツキカゲ</source>
        <translation>Tsukikage</translation>
    </message>
    <message>
        <source>ポルカ</source>
        <translation>Polka</translation>
    </message>
    <message>
        <source>ハルカゼ</source>
        <translation>Harukaze</translation>
    </message>
    <message>
        <source>ベルテ</source>
        <translation>Verte</translation>
    </message>
    <message>
        <source>ノアール</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>コトノハ</source>
        <translation>Kotonoha</translation>
    </message>
    <message>
        <source>リュミエ</source>
        <translation>Lumie</translation>
    </message>
    <message>
        <source>テンガ</source>
        <translation>Tenga</translation>
    </message>
    <message>
        <source>ミナモ</source>
        <translation>Minamo</translation>
    </message>
    <message>
        <source>シオサイ</source>
        <translation>Shiosai</translation>
    </message>
    <message>
        <source>トキワ</source>
        <translation>Tokiwa</translation>
    </message>
    <message>
        <source>ロッソ</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>ヒナタ</source>
        <translation>Hinata</translation>
    </message>
    <message>
        <source>アサギリ</source>
        <translation>Asagiri</translation>
    </message>
    <message>
        <source>ホシゾラ</source>
        <translation>Hoshizora</translation>
    </message>
    <message>
        <source>ヴィオ</source>
        <translation>Vio</translation>
    </message>
    <message>
        <source>ミラノ</source>
        <translation>Milano</translation>
    </message>
    <message>
        <source>ハヤセ</source>
        <translation>Hayase</translation>
    </message>
    <message>
        <source>アオゾラ</source>
        <translation>Aozora</translation>
    </message>
    <message>
        <source>カザハナ</source>
        <translation>Kazahana</translation>
    </message>
    <message>
        <source>カルナ</source>
        <translation>Carna</translation>
    </message>
    <message>
        <source>ハヤテ</source>
        <translation>Hayate</translation>
    </message>
    <message>
        <source>アカツキ</source>
        <translation>Akatsuki</translation>
    </message>
    <message>
        <source>イナズマ</source>
        <translation>Inazuma</translation>
    </message>
    <message>
        <source>ツバサ</source>
        <translation>Tsubasa</translation>
    </message>
    <message>
        <source>ミライ</source>
        <translation>Mirai</translation>
    </message>
    <message>
        <source>ヒカリ</source>
        <translation>Hikari</translation>
    </message>
    <message>
        <source>ソラ</source>
        <translation>Sora</translation>
    </message>
    <message>
        <source>カゼ</source>
        <translation>Kaze</translation>
    </message>
    <message>
        <source>ホシ</source>
        <translation>Hoshi</translation>
    </message>
    <message>
        <source>ユメ</source>
        <translation>Yume</translation>
    </message>
    <message>
        <source>ハルカ</source>
        <translation>Haruka</translation>
    </message>
    <message>
        <source>コハク</source>
        <translation>Kohaku</translation>
    </message>
    <message>
        <source>ギンガ</source>
        <translation>Ginga</translation>
    </message>
    <message>
        <source>ミカヅキ</source>
        <translation>Mikazuki</translation>
    </message>
    <message>
        <source>ライデン</source>
        <translation>Raiden</translation>
    </message>
    <message>
        <source>ヒビキ</source>
        <translation>Hibiki</translation>
    </message>
    <message>
        <source>ナギ</source>
        <translation>Nagi</translation>
    </message>
    <message>
        <source>ユキ</source>
        <translation>Yuki</translation>
    </message>
    <message>
        <source>ツキ</source>
        <translation>Tsuki</translation>
    </message>
    <message>
        <source>アオ</source>
        <translation>Ao</translation>
    </message>
    <message>
        <source>ホムラ</source>
        <translation>Homura</translation>
    </message>
    <message>
        <source>シデン</source>
        <translation>Shiden</translation>
    </message>
    <message>
        <source>サクラ</source>
        <translation>Sakura</translation>
    </message>
    <message>
        <source>モミジ</source>
        <translation>Momiji</translation>
    </message>
    <message>
        <source>カエデ</source>
        <translation>Kaede</translation>
    </message>
    <message>
        <source>スバル</source>
        <translation>Subaru</translation>
    </message>
    <message>
        <source>オリオン</source>
        <translation>Orion</translation>
    </message>
    <message>
        <source>シリウス</source>
        <translation>Sirius</translation>
    </message>
    <message>
        <source>ベガ</source>
        <translation>Vega</translation>
    </message>
    <message>
        <source>ミヤビ</source>
        <translation>Miyabi</translation>
    </message>
    <message>
        <source>カグヤ</source>
        <translation>Kaguya</translation>
    </message>
    <message>
        <source>ヤマト</source>
        <translation>Yamato</translation>
    </message>
    <message>
        <source>ムサシ</source>
        <translation>Musashi</translation>
    </message>
    <message>
        <source>サツキ</source>
        <translation>Satsuki</translation>
    </message>
    <message>
        <source>コガネ</source>
        <translation>Kogane</translation>
    </message>
    <message>
        <source>シロガネ</source>
        <translation>Shirogane</translation>
    </message>
    <message>
        <source>クレナイ</source>
        <translation>Kurenai</translation>
    </message>
    <message>
        <source>ルリ</source>
        <translation>Ruri</translation>
    </message>
    <message>
        <source>ヒスイ</source>
        <translation>Hisui</translation>
    </message>
    <message>
        <source>ウララ</source>
        <translation>Urara</translation>
    </message>
    <message>
        <source>キララ</source>
        <translation>Kirara</translation>
    </message>
    <message>
        <source>ハナビ</source>
        <translation>Hanabi</translation>
    </message>
    <message>
        <source>ミナト</source>
        <translation>Minato</translation>
    </message>
    <message>
        <source>トキ</source>
        <translation>Toki</translation>
    </message>
    <message>
        <source>セイラン</source>
        <translation>Seiran</translation>
    </message>
    <message>
        <source>ブルー</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>ゴールド</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>シルバー</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>ロイヤル</source>
        <translation>Royal</translation>
    </message>
    <message>
        <source>グランド</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>ミラクル</source>
        <translation>Miracle</translation>
    </message>
    <message>
        <source>ワンダー</source>
        <translation>Wonder</translation>
    </message>
    <message>
        <source>ラッキー</source>
        <translation>Lucky</translation>
    </message>
    <message>
        <source>サニー</source>
        <translation>Sunny</translation>
    </message>
    <message>
        <source>スカイ</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>ノーブル</source>
        <translation>Noble</translation>
    </message>
    <message>
        <source>ブレイブ</source>
        <translation>Brave</translation>
    </message>
    <message>
        <source>ステラ</source>
        <translation>Stella</translation>
    </message>
    <message>
        <source>マリン</source>
        <translation>Marine</translation>
    </message>
    <message>
        <source>ムーン</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>ダンス</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>ミスト</source>
        <translation>Mist</translation>
    </message>
    <message>
        <source>フラッシュ</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>ソング</source>
        <translation>Song</translation>
    </message>
    <message>
        <source>ロマン</source>
        <translation>Romance</translation>
    </message>
    <message>
        <source>ルージュ</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>ホープ</source>
        <translation>Hope</translation>
    </message>
    <message>
        <source>ブリーズ</source>
        <translation>Breeze</translation>
    </message>
    <message>
        <source>ボルト</source>
        <translation>Bolt</translation>
    </message>
    <message>
        <source>ボーイ</source>
        <translation>Boy</translation>
    </message>
    <message>
        <source>マーチ</source>
        <translation>March</translation>
    </message>
    <message>
        <source>シチー</source>
        <translation>City</translation>
    </message>
    <message>
        <source>クイン</source>
        <translation>Quinn</translation>
    </message>
    <message>
        <source>ドーン</source>
        <translation>Dawn</translation>
    </message>
    <message>
        <source>ウイング</source>
        <translation>Wing</translation>
    </message>
    <message>
        <source>ハート</source>
        <translation>Heart</translation>
    </message>
    <message>
        <source>スター</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>ワルツ</source>
        <translation>Waltz</translation>
    </message>
    <message>
        <source>ジョー</source>
        <translation>Joe</translation>
    </message>
    <message>
        <source>ランナー</source>
        <translation>Runner</translation>
    </message>
    <message>
        <source>エース</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>タイム</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>パレード</source>
        <translation>Parade</translation>
    </message>
    <message>
        <source>リーフ</source>
        <translation>Leaf</translation>
    </message>
    <message>
        <source>キング</source>
        <translation>King</translation>
    </message>
    <message>
        <source>ベル</source>
        <translation>Bell</translation>
    </message>
    <message>
        <source>ライト</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>ロード</source>
        <translation>Lord</translation>
    </message>
    <message>
        <source>オー</source>
        <translation>Ō</translation>
    </message>
    <message>
        <source>ガール</source>
        <translation>Girl</translation>
    </message>
    <message>
        <source>クイーン</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>プリンス</source>
        <translation>Prince</translation>
    </message>
    <message>
        <source>ヒメ</source>
        <translation>Hime</translation>
    </message>
    <message>
        <source>マル</source>
        <translation>Maru</translation>
    </message>
    <message>
        <source>ヒーロー</source>
        <translation>Hero</translation>
    </message>
    <message>
        <source>ラン</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>ダッシュ</source>
        <translation>Dash</translation>
    </message>
    <message>
        <source>ウェーブ</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>ドリーム</source>
        <translation>Dream</translation>
    </message>
    <message>
        <source>アロー</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>ジェット</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>ビート</source>
        <translation>Beat</translation>
    </message>
    <message>
        <source>ゲート</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>サン</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>Lady</translation>
    </message>
    <message>
        <source>ナイト</source>
        <translation>Knight</translation>
    </message>
    <message>
        <source>ダイヤ</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>ノヴァ</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>リボン</source>
        <translation>Ribbon</translation>
    </message>
    <message>
        <source>カイザー</source>
        <translation>Kaiser</translation>
    </message>
    <message>
        <source>ステップ</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>ミント</source>
        <translation>Mint</translation>
    </message>
    <message>
        <source>ホマレ</source>
        <translation>Homare</translation>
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
        <translation>Prizes: </translation>
    </message>
    <message>
        <source>万円</source>
        <translation>M</translation>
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
        <translation>(G1 wins: </translation>
    </message>
    <message>
        <source>勝）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>馬名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>馬の名前です。</source>
        <translation>The horse&apos;s name.</translation>
    </message>
    <message>
        <source>今のＳＰ（スピード）です。★ひとつが100です（10個まで）。</source>
        <translation>SP (speed) now: each star is 100 points (ten at most).</translation>
    </message>
    <message>
        <source>今のＳＴ（スタミナ）です。★ひとつが100です（10個まで）。</source>
        <translation>ST (stamina) now: each star is 100 points (ten at most).</translation>
    </message>
    <message>
        <source>獲得した賞金の合計です（万円）。</source>
        <translation>All the prizes won, in millions of yen.</translation>
    </message>
    <message>
        <source>出走数、１着、２着、３着の数です（出走数-１着-２着-３着）。</source>
        <translation>Starts, wins, seconds and thirds (starts-wins-seconds-thirds).</translation>
    </message>
    <message>
        <source>勝ったうちのＧ１レースの数です。</source>
        <translation>How many of the wins were in G1 races.</translation>
    </message>
</context>
<context>
    <name>HorseSheet</name>
    <message>
        <source>生まれる前</source>
        <translation>Not yet born</translation>
    </message>
    <message>
        <source>仔馬（２歳でデビュー）</source>
        <translation>Foal (races from two)</translation>
    </message>
    <message>
        <source>競走馬・成長期</source>
        <translation>Racehorse, still growing</translation>
    </message>
    <message>
        <source>競走馬・成長が終わり衰える時期</source>
        <translation>Racehorse, past its growth and declining</translation>
    </message>
    <message>
        <source>繁殖牝馬</source>
        <translation>Broodmare</translation>
    </message>
    <message>
        <source>疲れ切っている</source>
        <translation>Exhausted</translation>
    </message>
    <message>
        <source>疲れている（調教でケガの恐れ）</source>
        <translation>Tired (risk of injury in training)</translation>
    </message>
    <message>
        <source>やや疲れ（調教でケガの恐れ）</source>
        <translation>A little tired (risk of injury in training)</translation>
    </message>
    <message>
        <source>元気</source>
        <translation>Fresh</translation>
    </message>
    <message>
        <source>%1年%2月第%3週</source>
        <translation>Y%1 M%2 W%3</translation>
    </message>
    <message numerus="yes">
        <source>%1歳</source>
        <translation>
            <numerusform>%1 year old</numerusform>
            <numerusform>%1 years old</numerusform>
        </translation>
    </message>
    <message>
        <source>出走の記録 %1 が読めないため、出走の一覧を出せません。このファイルは、直すかバックアップから戻すまで書き換えません。</source>
        <translation>The race history %1 cannot be read, so no starts can be listed. The game leaves the file alone until you repair it or restore a backup.</translation>
    </message>
    <message numerus="yes">
        <source>記録を始める前の%1戦は、上の成績にだけ数えています。</source>
        <translation>
            <numerusform>%1 start run before the history began counts only in the totals.</numerusform>
            <numerusform>%1 starts run before the history began count only in the totals.</numerusform>
        </translation>
    </message>
    <message>
        <source>まだ出走していません。</source>
        <translation>No starts yet.</translation>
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
        <translation>y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>m</translation>
    </message>
    <message>
        <source>週</source>
        <translation>w</translation>
    </message>
    <message>
        <source>資産：</source>
        <translation>Funds:</translation>
    </message>
    <message>
        <source>万円</source>
        <translation>M</translation>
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
        <translation>Prizes:</translation>
    </message>
    <message>
        <source>戦</source>
        <translation>R</translation>
    </message>
    <message>
        <source>勝</source>
        <translation>W</translation>
    </message>
    <message>
        <source>体重：</source>
        <translation>Wt:</translation>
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
    <message>
        <source>バックアップから再開</source>
        <translation>Resume from Backup</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>遊び方（目次）</source>
        <translation>How to Play (Contents)</translation>
    </message>
    <message>
        <source>この画面の見方</source>
        <translation>Reading This Window</translation>
    </message>
    <message>
        <source>今の日付です（年・月・週）。１年は48週、ひと月は４週です。</source>
        <translation>Today&apos;s date: year, month and week. A year has 48 weeks, four to a month.</translation>
    </message>
    <message>
        <source>調教師の一言です。選んでいる馬の疲れ、体重、休養やケガの様子を伝えます。</source>
        <translation>The trainer&apos;s word on the selected horse: its fatigue, its weight, its rest or injury.</translation>
    </message>
    <message>
        <source>選んでいる馬の名前、性別（牡・牝）、年齢です。下の名前のボタンで選ぶ馬を変えます。</source>
        <translation>The selected horse&apos;s name, sex (C colt, F filly) and age. Press a name below to select another.</translation>
    </message>
    <message>
        <source>この馬がこれまでに獲得した賞金の合計です（万円）。</source>
        <translation>All the prizes this horse has won, in millions of yen.</translation>
    </message>
    <message>
        <source>この馬の出走数と勝利数です。勝利数によって出られるレースが決まります。</source>
        <translation>This horse&apos;s starts and wins. Its wins decide which races it may enter.</translation>
    </message>
    <message>
        <source>理想の体重との差です（kg）。±3kgを超えるとレースで遅くなります。毎週1〜5kg増え、調教とレースで減ります。</source>
        <translation>Weight against the ideal, in kg. More than 3 kg out slows the horse in a race. It gains 1 to 5 kg a week and loses weight in training and races.</translation>
    </message>
    <message>
        <source>今のＳＰ（スピード）です。★ひとつが100です（10個まで）。調教とレースで伸び、成長が終わると毎週下がります。</source>
        <translation>SP (speed) now: each star is 100 points (ten at most). Training and racing raise it; after its growth a horse loses some every week.</translation>
    </message>
    <message>
        <source>今のＳＴ（スタミナ）です。★ひとつが100です（10個まで）。調教とレースで伸び、成長が終わると毎週下がります。</source>
        <translation>ST (stamina) now: each star is 100 points (ten at most). Training raises it; after its growth a horse loses some every week.</translation>
    </message>
    <message>
        <source>選んでいる馬の今週の指示です。休養、調教、１ヶ月の放牧、今週のレースへの出走から選びます。</source>
        <translation>The selected horse&apos;s command for the week: rest, training, a month at pasture, or a start in one of this week&apos;s races.</translation>
    </message>
    <message>
        <source>牧場の馬です。押すとこの馬を選び、上に詳しく表示します。</source>
        <translation>A horse of the farm. Press to select it and see it above.</translation>
    </message>
    <message>
        <source>馬の性別、年齢、今週の指示です。休養中やケガの馬は「調教不可」です。</source>
        <translation>The horse&apos;s sex, age and command. &quot;Idle&quot; means it cannot be given a command now.</translation>
    </message>
    <message>
        <source>牧場を保存してゲームを終わります。</source>
        <translation>Saves the farm and ends the game.</translation>
    </message>
    <message>
        <source>１週進めます。指示どおりに調教や休養をし、出走する馬はレースに出ます。</source>
        <translation>Moves on a week: the horses do their commands and the entered ones race.</translation>
    </message>
    <message>
        <source>今週のレースです。馬の指示で「レース１に出走」などを選ぶと出走します。</source>
        <translation>This week&apos;s races. Choose &quot;Run in Race 1&quot; and so on as a horse&apos;s command to enter it.</translation>
    </message>
    <message>
        <source>牧場の資金です（万円）。馬１頭につき毎週10万円（最初の難しさで）の維持費と、調教・出走の費用で減り、賞金で増えます。週の終わりにマイナスなら破産です。</source>
        <translation>The farm&apos;s funds, in millions of yen. Upkeep of ¥0.10M a horse a week (at the first difficulty level) and training and race fees take from them; prizes add to them. Below zero at the end of a week is bankruptcy.</translation>
    </message>
    <message>
        <source>%1 %2／%3</source>
        <translation>%1 %2 of %3</translation>
    </message>
    <message>
        <source>今週の指示</source>
        <translation>This week&apos;s command</translation>
    </message>
    <message>
        <source>%1年%2月%3週</source>
        <translation>Year %1, month %2, week %3</translation>
    </message>
    <message>
        <source>資産：%1万円</source>
        <translation>Funds: %1M</translation>
    </message>
    <message>
        <source>レース%1：%2</source>
        <translation>Race %1: %2</translation>
    </message>
    <message>
        <source>%1歳</source>
        <translation>age %1</translation>
    </message>
    <message>
        <source>%1、%2、%3、%4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>%1（選択中）</source>
        <translation>%1 (selected)</translation>
    </message>
    <message>
        <source>次の出来事まで進む</source>
        <translation>Play Until Something Happens</translation>
    </message>
    <message>
        <source>週数を決めて進む…</source>
        <translation>Play a Number of Weeks…</translation>
    </message>
    <message>
        <source>厩舎一覧</source>
        <translation>Stable Overview</translation>
    </message>
    <message>
        <source>進める週数：</source>
        <translation>Weeks to play:</translation>
    </message>
    <message numerus="yes">
        <source>%n戦</source>
        <translation>
            <numerusform>%n start</numerusform>
            <numerusform>%n starts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n勝</source>
        <translation>
            <numerusform>%n win</numerusform>
            <numerusform>%n wins</numerusform>
        </translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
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
        <translation>M</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>資産：%1万円</source>
        <translation>Funds: %1M</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>ゲームを終了します。</source>
        <translation>The game ends here.</translation>
    </message>
    <message>
        <source>%1 の %2 行目</source>
        <translation>%1, line %2</translation>
    </message>
    <message>
        <source>ファイルに誤りがあるため、ゲームを終了します。</source>
        <translation>A file has an error; the game ends.</translation>
    </message>
    <message>
        <source>牧場の歩みの記録 History.txt が読めないため、今年の記録を書き足せませんでした。</source>
        <translation>History.txt, the farm&apos;s history, cannot be read, so this year was not added to it.</translation>
    </message>
    <message>
        <source>13頭以上の馬を育てることはできません。</source>
        <translation>You cannot keep more than 12 horses.</translation>
    </message>
    <message>
        <source>まず、セリ市で最初の１頭を購入して下さい。</source>
        <translation>First, buy your first horse at the auction.</translation>
    </message>
    <message>
        <source>マーシー銀行の久住です。貸し付け金の回収に参りました。</source>
        <translation>Kusumi from Mercy Bank here. I&apos;ve come to collect on your loan.</translation>
    </message>
    <message>
        <source>5000万円、確かにお預かり致します。</source>
        <translation>¥50.00M, received with thanks.</translation>
    </message>
    <message>
        <source>これで全額ご返済いただきました。</source>
        <translation>That settles the loan in full.</translation>
    </message>
    <message>
        <source>またのご利用をお待ちしております(ニヤリ)</source>
        <translation>We look forward to doing business with you again.</translation>
    </message>
    <message numerus="yes">
        <source>ご返済は残り%1回となりました。</source>
        <translation>
            <numerusform>%1 payment remains.</numerusform>
            <numerusform>%1 payments remain.</numerusform>
        </translation>
    </message>
    <message>
        <source>それでは、また来年の年の瀬に参ります(ニヤリ)</source>
        <translation>Until the end of next year, then.</translation>
    </message>
    <message>
        <source>データにエラーが見つかりました。\nゲームを強制終了します。</source>
        <translation>An error was found in the data.\nThe game must end now.</translation>
    </message>
    <message>
        <source>おめでとうございます！あなたは全ＧＩを制覇しました！</source>
        <translation>Congratulations! You have won every G1!</translation>
    </message>
    <message>
        <source>引き続き「エクストラモード」をお楽しみ下さい！</source>
        <translation>Enjoy &quot;Extra Mode&quot; from here on!</translation>
    </message>
    <message>
        <source>「エクストラモード」全制覇おめでとうございます！</source>
        <translation>Congratulations on conquering &quot;Extra Mode&quot;!</translation>
    </message>
    <message>
        <source>では、飽きるまでお楽しみ下さい！</source>
        <translation>Play on for as long as you like!</translation>
    </message>
    <message>
        <source>それにしてもあなた…相当の暇人ですね？(笑)</source>
        <translation>You must have a lot of free time... (lol)</translation>
    </message>
    <message>
        <source>%1号に故障が発生!!</source>
        <translation>%1 has broken down!!</translation>
    </message>
    <message>
        <source>セーブして終了します。</source>
        <translation>Saving and quitting.</translation>
    </message>
    <message>
        <source>乗馬として無償で譲渡しました。</source>
        <translation>Given away free as a riding horse.</translation>
    </message>
    <message>
        <source>引退させる馬がいません。</source>
        <translation>There is no horse to retire.</translation>
    </message>
    <message>
        <source>%1号を引退させますか？</source>
        <translation>Retire %1?</translation>
    </message>
    <message>
        <source>本当に引退させますか？</source>
        <translation>Really retire?</translation>
    </message>
    <message>
        <source>%1号のデータを保存しますか？</source>
        <translation>Keep %1&apos;s record?</translation>
    </message>
    <message>
        <source>種牡馬として買い手がつきました。</source>
        <translation>A buyer wants him as a stallion.</translation>
    </message>
    <message>
        <source>%1万円で売却しました。</source>
        <translation>Sold for %1M.</translation>
    </message>
    <message>
        <source>%1号を繁殖に上げますか？</source>
        <translation>Keep %1 as a broodmare?</translation>
    </message>
    <message>
        <source>おめでとうございます！</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>あなたは破産しました！ゲームオーバーです！</source>
        <translation>You are bankrupt! Game over!</translation>
    </message>
    <message>
        <source>今週はセリ市で新しい馬を買うことができます。</source>
        <translation>This week you can buy new horses at the auction.</translation>
    </message>
    <message>
        <source>今月は繁殖牝馬に種付をすることができます。</source>
        <translation>This month your broodmares can be covered.</translation>
    </message>
    <message>
        <source>全角カタカナ９文字以下で命名して下さい。</source>
        <translation>Up to 18 letters, single spaces, &apos; - or ., e.g. Thunderbolt.</translation>
    </message>
    <message>
        <source>「%1」はセーブデータに保存できない文字です。</source>
        <translation>“%1” cannot be kept in the save files; please use another character.</translation>
    </message>
    <message>
        <source>ゲームを終了します。お疲れ様でした。</source>
        <translation>The game ends. Thank you for playing.</translation>
    </message>
    <message>
        <source>資産不足のため、落札できませんでした。</source>
        <translation>Not enough funds to buy this horse.</translation>
    </message>
    <message>
        <source>%1万円で落札しました。</source>
        <translation>Bought for %1M.</translation>
    </message>
    <message>
        <source>最初の１頭を購入して下さい。</source>
        <translation>Please buy your first horse.</translation>
    </message>
    <message>
        <source>種付が完了しました。いい仔が生まれるといいですね。</source>
        <translation>The mare is covered. Here&apos;s hoping for a fine foal.</translation>
    </message>
    <message>
        <source>種付する種牡馬を選んで下さい。</source>
        <translation>Please choose a stallion.</translation>
    </message>
    <message>
        <source>８頭揃わないとレースをスタート出来ません。</source>
        <translation>The race cannot start without eight runners.</translation>
    </message>
    <message>
        <source>セーブできませんでした。</source>
        <translation>The game could not be saved.</translation>
    </message>
    <message>
        <source>%1号のデータは保存できませんでした。</source>
        <translation>%1&apos;s record was not kept.</translation>
    </message>
    <message>
        <source>引退馬のファイルに誤りがあるため、そのままにしてあります。</source>
        <translation>The file of retired horses has an error and has been left as it is.</translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>読み取り専用の場所のため、書き込めません。</source>
        <translation>The folder is read-only.</translation>
    </message>
    <message>
        <source>書き込む権限がありません。</source>
        <translation>Writing there is not permitted.</translation>
    </message>
    <message>
        <source>もう一度セーブしますか？「いいえ」を選ぶとゲームを終了します。</source>
        <translation>Try saving again? Choose No to quit the game.</translation>
    </message>
    <message>
        <source>「%1」はカタカナで「%2」となり、９文字を超えます。</source>
        <translation>“%1” is %2 in katakana, longer than the nine characters the records hold: please choose a shorter name.</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>%1</source>
        <comment>a price in a list line</comment>
        <translation>%1M</translation>
    </message>
</context>
<context>
    <name>MonthForm</name>
    <message>
        <source>今年は終了</source>
        <translation>Run this year</translation>
    </message>
    <message>
        <source>（出走）</source>
        <translation> (entered)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>%1月の番組表（今日：%2年%3月%4週）</source>
        <translation>Month %1 (today: year %2, month %3, week %4)</translation>
    </message>
    <message>
        <source>%1週</source>
        <translation>Week %1</translation>
    </message>
    <message>
        <source>レースを選ぶと、出走できる馬がわかります。</source>
        <translation>Choose a race to see which of your horses may run in it.</translation>
    </message>
    <message>
        <source>今週のレースです。馬を選んで出走させられます。</source>
        <translation>This week&apos;s race: pick a horse and enter it.</translation>
    </message>
    <message>
        <source>今年はもう終わったレースです。</source>
        <translation>This race has been run this year.</translation>
    </message>
    <message>
        <source>出走させられるのは今週のレースだけです。表の馬は今の年齢と勝利数で出走できます。</source>
        <translation>Entries are made in the race&apos;s own week. The horses listed could run on their present age and wins.</translation>
    </message>
</context>
<context>
    <name>MonthWindow</name>
    <message>
        <source>週</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>レース名</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>格</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>１着賞金</source>
        <translation>Winner&apos;s prize</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>出走できる馬</source>
        <translation>Who may run</translation>
    </message>
    <message>
        <source>その月の何週目か</source>
        <translation>The week of the month</translation>
    </message>
    <message>
        <source>レースの名前</source>
        <translation>The race&apos;s name</translation>
    </message>
    <message>
        <source>レースの格（Ｇ１は太字）</source>
        <translation>The race&apos;s class (G1s in bold)</translation>
    </message>
    <message>
        <source>レースの距離</source>
        <translation>The race&apos;s distance</translation>
    </message>
    <message>
        <source>勝った馬の賞金</source>
        <translation>The prize for the winner</translation>
    </message>
    <message>
        <source>出走できる年齢と性別、必要な勝利数</source>
        <translation>The ages and sex that may run, and the wins needed</translation>
    </message>
    <message>
        <source>今週のレースは今出走させられる馬、先の週は今の年齢と勝利数で出られる馬</source>
        <translation>This week: the horses you may enter now. Later weeks: those whose present age and wins would let them run.</translation>
    </message>
    <message>
        <source>月ごとの番組表</source>
        <translation>Calendar by Month</translation>
    </message>
    <message>
        <source>ひと月の12レースです。今週のレースを選ぶと、下で馬を出走させられます。</source>
        <translation>The month&apos;s twelve races. Choose one of this week&apos;s to enter a horse below.</translation>
    </message>
    <message>
        <source>選んだレースについてできることです。</source>
        <translation>What you can do with the chosen race.</translation>
    </message>
    <message>
        <source>出走させる馬：</source>
        <translation>Horse to enter:</translation>
    </message>
    <message>
        <source>今週のレースに出走させる牧場の馬です。</source>
        <translation>The horse of your farm to enter in this week&apos;s race.</translation>
    </message>
    <message>
        <source>出走させる</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>選んだ馬を選んだレースに出走させます（厩舎の指示で選ぶのと同じ）。</source>
        <translation>Enters the chosen horse in the chosen race (the same as choosing the race as its command in the stable).</translation>
    </message>
    <message>
        <source>&lt;&lt;前の月</source>
        <translation>&lt;&lt; Prev Month</translation>
    </message>
    <message>
        <source>前の月の番組を表示します。</source>
        <translation>Shows the previous month&apos;s races.</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>出走を保存して番組表に戻ります。</source>
        <translation>Saves the entries and goes back to the Race Calendar.</translation>
    </message>
    <message>
        <source>次の月&gt;&gt;</source>
        <translation>Next Month &gt;&gt;</translation>
    </message>
    <message>
        <source>次の月の番組を表示します。</source>
        <translation>Shows the next month&apos;s races.</translation>
    </message>
    <message>
        <source>表示している月と、今日の日付です。</source>
        <translation>The month shown, and today&apos;s date.</translation>
    </message>
</context>
<context>
    <name>MsgWindow</name>
    <message>
        <source>牧場を保存しています。少しお待ちください。</source>
        <translation>The farm is being saved; a moment, please.</translation>
    </message>
</context>
<context>
    <name>NameWindow</name>
    <message>
        <source>仔馬に名前をつけて下さい。</source>
        <translation>Up to 18 letters, e.g. Thunderbolt</translation>
    </message>
    <message>
        <source>命名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>おまかせ</source>
        <translation>Suggest</translation>
    </message>
    <message>
        <source>名前のない馬に名前をつけます。</source>
        <translation>Name a horse that has no name yet.</translation>
    </message>
    <message>
        <source>全角カタカナで９文字までの名前です。</source>
        <translation>The name as it is registered: up to 18 letters, with single spaces, &apos; - or ., e.g. Storm Cat.</translation>
    </message>
    <message>
        <source>この名前に決めます。</source>
        <translation>Gives the horse this name.</translation>
    </message>
    <message>
        <source>名前の候補を入れます。何度でも押せます。</source>
        <translation>Suggests a name; press again for another.</translation>
    </message>
    <message>
        <source>馬名（全角カタカナ９文字以下）</source>
        <translation>Horse name (up to 18 letters)</translation>
    </message>
    <message>
        <source>%1、%2歳（厩舎の%3頭目）</source>
        <translation>%1, age %2 (horse %3 in the stable)</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>（未命名）</source>
        <translation>(unnamed)</translation>
    </message>
    <message>
        <source>セリ馬(%1)</source>
        <translation>Lot %1</translation>
    </message>
</context>
<context>
    <name>OddsPanel</name>
    <message>
        <source>生まれる仔の見込み</source>
        <translation>The foal&apos;s prospects</translation>
    </message>
    <message>
        <source>この種牡馬を種付した時に、生まれる仔がそれぞれの素質と成長型になる見込みです。</source>
        <translation>The chances of each grade and growth type for the foal of this mare by this stallion.</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
    <message>
        <source>、</source>
        <translation>; </translation>
    </message>
    <message>
        <source>生まれる仔の見込み：%1</source>
        <translation>The foal&apos;s prospects: %1</translation>
    </message>
</context>
<context>
    <name>OldStartWindow</name>
    <message>
        <source>レース距離を決定して下さい。(1000ｍ～4000ｍ)</source>
        <translation>Race distance? (1000 m to 4000 m)</translation>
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
    <message>
        <source>距離を100ｍ単位で入れます（10〜40で1000ｍ〜4000ｍ）。</source>
        <translation>The distance in hundreds of metres (10 to 40 for 1000 m to 4000 m).</translation>
    </message>
    <message>
        <source>この距離でレースを始めます。</source>
        <translation>Starts the race over this distance.</translation>
    </message>
    <message>
        <source>登録の画面に戻ります。</source>
        <translation>Back to the entries.</translation>
    </message>
    <message>
        <source>レースの距離を1000ｍから4000ｍの間で決めます。</source>
        <translation>Choose the race&apos;s distance, from 1000 m to 4000 m.</translation>
    </message>
    <message>
        <source>距離（100ｍ単位）</source>
        <translation>Distance (hundreds of metres)</translation>
    </message>
</context>
<context>
    <name>OldWindow</name>
    <message>
        <source>登録&gt;&gt;</source>
        <translation>Enter&gt;&gt;</translation>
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
        <translation>&lt;&lt;Out</translation>
    </message>
    <message>
        <source>引退の時に保存した馬です。選ぶと真ん中に成績が出ます。</source>
        <translation>Horses kept at their retirement. Choose one to see its record in the middle.</translation>
    </message>
    <message>
        <source>このレースに登録した馬です（８頭で出走）。</source>
        <translation>The horses entered for this race (eight run).</translation>
    </message>
    <message>
        <source>左で選んだ馬をレースに登録します。</source>
        <translation>Enters the horse chosen on the left.</translation>
    </message>
    <message>
        <source>８頭そろうと、距離を決めてレースをします。結果は牧場に残りません。</source>
        <translation>With eight entered, choose a distance and run the race. Nothing of the farm changes.</translation>
    </message>
    <message>
        <source>タイトルに戻ります。</source>
        <translation>Back to the title.</translation>
    </message>
    <message>
        <source>右で選んだ馬をレースから外します。</source>
        <translation>Takes the horse chosen on the right out of the race.</translation>
    </message>
    <message>
        <source>引退馬</source>
        <translation>Retired horses</translation>
    </message>
    <message>
        <source>出走馬</source>
        <translation>Entrants</translation>
    </message>
</context>
<context>
    <name>OverviewForm</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>OverviewWindow</name>
    <message>
        <source>番</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>馬名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>性</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>齢</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>指示</source>
        <translation>Command</translation>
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
        <source>体重</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>調教師</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>戦</source>
        <translation>Starts</translation>
    </message>
    <message>
        <source>勝</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>今週出走できるレース</source>
        <translation>Races open this week</translation>
    </message>
    <message>
        <source>厩舎での並び順</source>
        <translation>The horse&apos;s row on the stable</translation>
    </message>
    <message>
        <source>馬の名前</source>
        <translation>The horse&apos;s name</translation>
    </message>
    <message>
        <source>性別</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>年齢</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>今週の指示（セルを選んで F2 か Enter、または頭文字で変更）</source>
        <translation>This week&apos;s command (click it, or press F2 or Enter on the row, or type its first letter)</translation>
    </message>
    <message>
        <source>スピード（★ひとつが100）</source>
        <translation>Speed (each ★ is 100)</translation>
    </message>
    <message>
        <source>スタミナ（★ひとつが100）</source>
        <translation>Stamina (each ★ is 100)</translation>
    </message>
    <message>
        <source>理想からの体重の差（kg）</source>
        <translation>Weight above or below its best (kg)</translation>
    </message>
    <message>
        <source>調教師の話す調子</source>
        <translation>The trainer&apos;s word on its condition</translation>
    </message>
    <message>
        <source>出走数</source>
        <translation>Races run</translation>
    </message>
    <message>
        <source>勝利数</source>
        <translation>Races won</translation>
    </message>
    <message>
        <source>今週この馬が出走できるレース</source>
        <translation>This week&apos;s races the horse may enter</translation>
    </message>
    <message>
        <source>厩舎一覧</source>
        <translation>Stable Overview</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>矢印キーで馬を選び、F2 か Enter で指示を開きます。頭文字の入力でも指示を選べます。</source>
        <translation>Move between horses with the arrow keys; F2 or Enter opens the command. Typing a command&apos;s first letter picks it too.</translation>
    </message>
    <message>
        <source>この表の指示で１週進めます（厩舎の「次週に進む」と同じ）。</source>
        <translation>Plays one week with the commands of this table (as Next Week on the stable).</translation>
    </message>
    <message>
        <source>選んだ指示を保存して厩舎に戻ります。</source>
        <translation>Saves the commands chosen and goes back to the stable.</translation>
    </message>
    <message>
        <source>用があるまで週を続けて進めます（厩舎の「次の出来事まで進む」と同じ、Ctrl+P）。Esc でその週の後に止まります。</source>
        <translation>Plays week after week until something needs you (as Play Until Something Happens on the stable, Ctrl+P). Escape stops it after the week in play.</translation>
    </message>
</context>
<context>
    <name>PlayUntil</name>
    <message>
        <source>牧場の馬がレースに出走しました。</source>
        <translation>One of your horses has raced.</translation>
    </message>
    <message>
        <source>セリ市の週になりました。</source>
        <translation>It is the auction week.</translation>
    </message>
    <message>
        <source>種付の月になりました。</source>
        <translation>The breeding month has begun.</translation>
    </message>
    <message>
        <source>今年の最終週になりました。</source>
        <translation>It is the last week of the year.</translation>
    </message>
    <message>
        <source>名前を付ける馬がいます。</source>
        <translation>A horse is waiting for its name.</translation>
    </message>
    <message>
        <source>調教師から気になる報告があります。</source>
        <translation>The trainer has a warning about a horse.</translation>
    </message>
    <message>
        <source>お知らせがありました。</source>
        <translation>Something came up this week.</translation>
    </message>
    <message>
        <source>中断しました。</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>指定の週数を進めました。</source>
        <translation>The weeks asked for have been played.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>年齢制限無し・</source>
        <translation>All ages, </translation>
    </message>
    <message>
        <source>２歳馬限定・</source>
        <translation>2YO only, </translation>
    </message>
    <message>
        <source>３歳馬限定・</source>
        <translation>3YO only, </translation>
    </message>
    <message>
        <source>３歳以下限定・</source>
        <translation>3YO and under, </translation>
    </message>
    <message>
        <source>牝馬戦・</source>
        <translation>Fillies, </translation>
    </message>
    <message>
        <source>%1ｍ</source>
        <translation>%1 m</translation>
    </message>
</context>
<context>
    <name>ProgramWindow</name>
    <message>
        <source>年</source>
        <translation>y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>m</translation>
    </message>
    <message>
        <source>週</source>
        <translation>w</translation>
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
        <translation>&lt;&lt; Prev</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>次の週&gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
    <message>
        <source>今の日付です（年・月・週）。</source>
        <translation>Today&apos;s date: year, month and week.</translation>
    </message>
    <message>
        <source>出走できる馬の年齢と性別、距離です。必要な勝利数はレースの格で決まります。</source>
        <translation>The ages and sex the race is open to, and its distance. The wins it needs depend on its class.</translation>
    </message>
    <message>
        <source>いま表示している週です。番組は毎年同じです。</source>
        <translation>The week shown. The calendar is the same every year.</translation>
    </message>
    <message>
        <source>前の週の番組を表示します。</source>
        <translation>Shows the week before.</translation>
    </message>
    <message>
        <source>次の週の番組を表示します。</source>
        <translation>Shows the week after.</translation>
    </message>
    <message>
        <source>番組表を閉じます。</source>
        <translation>Closes the Race Calendar.</translation>
    </message>
    <message>
        <source>その週のレース１〜３です。</source>
        <translation>Races 1 to 3 of the week shown.</translation>
    </message>
    <message>
        <source>ひと月の12レースを、賞金と条件、出られる馬と一緒に表示します。</source>
        <translation>Shows a month&apos;s twelve races with their prizes, conditions and which of your horses may run.</translation>
    </message>
    <message>
        <source>月ごとに見る</source>
        <translation>By Month</translation>
    </message>
</context>
<context>
    <name>RaceName</name>
    <message>
        <source>新春ステークス</source>
        <translation>New Spring Stakes</translation>
    </message>
    <message>
        <source>寒椿ステークス</source>
        <translation>Winter Camellia Stakes</translation>
    </message>
    <message>
        <source>若水賞</source>
        <translation>First Water Prize</translation>
    </message>
    <message>
        <source>冬晴記念</source>
        <translation>Clear Winter Memorial</translation>
    </message>
    <message>
        <source>如月ステークス</source>
        <translation>Kisaragi Stakes</translation>
    </message>
    <message>
        <source>紅梅賞</source>
        <translation>Red Plum Prize</translation>
    </message>
    <message>
        <source>梅花ステークス</source>
        <translation>Plum Blossom Stakes</translation>
    </message>
    <message>
        <source>フェブラリーＳ</source>
        <translation>February Stakes</translation>
    </message>
    <message>
        <source>春雷ステークス</source>
        <translation>Spring Thunder Stakes</translation>
    </message>
    <message>
        <source>早蕨ステークス</source>
        <translation>Young Fern Stakes</translation>
    </message>
    <message>
        <source>桜草ステークス</source>
        <translation>Primrose Stakes</translation>
    </message>
    <message>
        <source>高松宮記念</source>
        <translation>Takamatsu Memorial</translation>
    </message>
    <message>
        <source>若駿記念</source>
        <translation>Young Steed Memorial</translation>
    </message>
    <message>
        <source>春風ステークス</source>
        <translation>Spring Breeze Stakes</translation>
    </message>
    <message>
        <source>桜花賞</source>
        <translation>Cherry Blossom Prize</translation>
    </message>
    <message>
        <source>皐月賞</source>
        <translation>Satsuki Prize</translation>
    </message>
    <message>
        <source>新緑ステークス</source>
        <translation>Fresh Green Stakes</translation>
    </message>
    <message>
        <source>天皇賞（春）</source>
        <translation>Tenno Sho (Spring)</translation>
    </message>
    <message>
        <source>ＮＨＫマイルカップ</source>
        <translation>NHK Mile Cup</translation>
    </message>
    <message>
        <source>若竹記念</source>
        <translation>New Bamboo Memorial</translation>
    </message>
    <message>
        <source>オークス</source>
        <translation>The Oaks</translation>
    </message>
    <message>
        <source>日本ダービー</source>
        <translation>Japanese Derby</translation>
    </message>
    <message>
        <source>安田記念</source>
        <translation>Yasuda Memorial</translation>
    </message>
    <message>
        <source>グランプリマイル</source>
        <translation>Grand Prix Mile</translation>
    </message>
    <message>
        <source>七夕ステークス</source>
        <translation>Tanabata Stakes</translation>
    </message>
    <message>
        <source>宝塚記念</source>
        <translation>Takarazuka Memorial</translation>
    </message>
    <message>
        <source>潮騒ステークス</source>
        <translation>Surf Stakes</translation>
    </message>
    <message>
        <source>高原２歳ステークス</source>
        <translation>Highland 2YO Stakes</translation>
    </message>
    <message>
        <source>葉月ステークス</source>
        <translation>Hazuki Stakes</translation>
    </message>
    <message>
        <source>白波ステークス</source>
        <translation>White Wave Stakes</translation>
    </message>
    <message>
        <source>若鷹２歳ステークス</source>
        <translation>Young Hawk 2YO Stakes</translation>
    </message>
    <message>
        <source>北嶺記念</source>
        <translation>Northern Peak Memorial</translation>
    </message>
    <message>
        <source>長月ステークス</source>
        <translation>Nagatsuki Stakes</translation>
    </message>
    <message>
        <source>秋桜ステークス</source>
        <translation>Cosmos Stakes</translation>
    </message>
    <message>
        <source>白露記念</source>
        <translation>White Dew Memorial</translation>
    </message>
    <message>
        <source>スプリンターズＳ</source>
        <translation>Sprinters Stakes</translation>
    </message>
    <message>
        <source>錦秋２歳ステークス</source>
        <translation>Brocade 2YO Stakes</translation>
    </message>
    <message>
        <source>秋華賞</source>
        <translation>Autumn Flower Prize</translation>
    </message>
    <message>
        <source>菊花賞</source>
        <translation>Chrysanthemum Prize</translation>
    </message>
    <message>
        <source>天皇賞（秋）</source>
        <translation>Tenno Sho (Autumn)</translation>
    </message>
    <message>
        <source>霜月ステークス</source>
        <translation>Shimotsuki Stakes</translation>
    </message>
    <message>
        <source>エリザベス女王杯</source>
        <translation>Queen Elizabeth Cup</translation>
    </message>
    <message>
        <source>マイルＣＳ</source>
        <translation>Mile Championship</translation>
    </message>
    <message>
        <source>ジャパンカップ</source>
        <translation>Japan Cup</translation>
    </message>
    <message>
        <source>阪神ジュベナイルＦ</source>
        <translation>Hanshin Juvenile Fillies</translation>
    </message>
    <message>
        <source>朝日杯ＦＳ</source>
        <translation>Asahi Cup Futurity</translation>
    </message>
    <message>
        <source>歳末ステークス</source>
        <translation>Year&apos;s End Stakes</translation>
    </message>
    <message>
        <source>グランプリディスタンス</source>
        <translation>Grand Prix Distance</translation>
    </message>
    <message>
        <source>初日の出特別</source>
        <translation>First Sunrise Special</translation>
    </message>
    <message>
        <source>睦月特別</source>
        <translation>Mutsuki Special</translation>
    </message>
    <message>
        <source>松籟特別</source>
        <translation>Pine Wind Special</translation>
    </message>
    <message>
        <source>雪見特別</source>
        <translation>Snow Viewing Special</translation>
    </message>
    <message>
        <source>白梅特別</source>
        <translation>White Plum Special</translation>
    </message>
    <message>
        <source>早春特別</source>
        <translation>Early Spring Special</translation>
    </message>
    <message>
        <source>春待特別</source>
        <translation>Awaiting Spring Special</translation>
    </message>
    <message>
        <source>雪解ステークス</source>
        <translation>Snowmelt Stakes</translation>
    </message>
    <message>
        <source>桃花特別</source>
        <translation>Peach Blossom Special</translation>
    </message>
    <message>
        <source>菜の花特別</source>
        <translation>Canola Blossom Special</translation>
    </message>
    <message>
        <source>陽春特別</source>
        <translation>Bright Spring Special</translation>
    </message>
    <message>
        <source>春霞特別</source>
        <translation>Spring Haze Special</translation>
    </message>
    <message>
        <source>卯月特別</source>
        <translation>Uzuki Special</translation>
    </message>
    <message>
        <source>花曇特別</source>
        <translation>Blossom Cloud Special</translation>
    </message>
    <message>
        <source>山吹ステークス</source>
        <translation>Kerria Stakes</translation>
    </message>
    <message>
        <source>遅桜特別</source>
        <translation>Late Cherry Special</translation>
    </message>
    <message>
        <source>薫風特別</source>
        <translation>Balmy Breeze Special</translation>
    </message>
    <message>
        <source>藤花ステークス</source>
        <translation>Wisteria Stakes</translation>
    </message>
    <message>
        <source>端午特別</source>
        <translation>Boys&apos; Day Special</translation>
    </message>
    <message>
        <source>五月晴特別</source>
        <translation>May Sunshine Special</translation>
    </message>
    <message>
        <source>水無月ステークス</source>
        <translation>Minazuki Stakes</translation>
    </message>
    <message>
        <source>紫陽花特別</source>
        <translation>Hydrangea Special</translation>
    </message>
    <message>
        <source>五月雨特別</source>
        <translation>Early Rains Special</translation>
    </message>
    <message>
        <source>梅雨晴ステークス</source>
        <translation>Rain Break Stakes</translation>
    </message>
    <message>
        <source>文月特別</source>
        <translation>Fumizuki Special</translation>
    </message>
    <message>
        <source>夏空特別</source>
        <translation>Summer Sky Special</translation>
    </message>
    <message>
        <source>向日葵特別</source>
        <translation>Sunflower Special</translation>
    </message>
    <message>
        <source>夏祭特別</source>
        <translation>Summer Fair Special</translation>
    </message>
    <message>
        <source>花火特別</source>
        <translation>Fireworks Special</translation>
    </message>
    <message>
        <source>盛夏特別</source>
        <translation>Midsummer Special</translation>
    </message>
    <message>
        <source>晩夏特別</source>
        <translation>Late Summer Special</translation>
    </message>
    <message>
        <source>蝉時雨特別</source>
        <translation>Cicada Chorus Special</translation>
    </message>
    <message>
        <source>初秋特別</source>
        <translation>Early Autumn Special</translation>
    </message>
    <message>
        <source>萩特別</source>
        <translation>Bush Clover Special</translation>
    </message>
    <message>
        <source>彼岸特別</source>
        <translation>Equinox Special</translation>
    </message>
    <message>
        <source>野分ステークス</source>
        <translation>Autumn Gale Stakes</translation>
    </message>
    <message>
        <source>神無月特別</source>
        <translation>Kannazuki Special</translation>
    </message>
    <message>
        <source>紅葉ステークス</source>
        <translation>Autumn Leaves Stakes</translation>
    </message>
    <message>
        <source>秋麗特別</source>
        <translation>Fine Autumn Special</translation>
    </message>
    <message>
        <source>菊日和ステークス</source>
        <translation>Mum Weather Stakes</translation>
    </message>
    <message>
        <source>小春特別</source>
        <translation>Indian Summer Special</translation>
    </message>
    <message>
        <source>木枯特別</source>
        <translation>Winter Wind Special</translation>
    </message>
    <message>
        <source>落葉ステークス</source>
        <translation>Fallen Leaves Stakes</translation>
    </message>
    <message>
        <source>ジャパンカップダート</source>
        <translation>Japan Cup Dirt</translation>
    </message>
    <message>
        <source>師走ステークス</source>
        <translation>Shiwasu Stakes</translation>
    </message>
    <message>
        <source>寒月特別</source>
        <translation>Winter Moon Special</translation>
    </message>
    <message>
        <source>柚子湯特別</source>
        <translation>Yuzu Bath Special</translation>
    </message>
    <message>
        <source>有馬記念</source>
        <translation>Arima Memorial</translation>
    </message>
    <message>
        <source>３歳新馬戦</source>
        <translation>3YO Maiden Debut</translation>
    </message>
    <message>
        <source>３歳未勝利戦</source>
        <translation>3YO Maiden</translation>
    </message>
    <message>
        <source>２歳新馬戦</source>
        <translation>2YO Maiden Debut</translation>
    </message>
    <message>
        <source>２歳未勝利戦</source>
        <translation>2YO Maiden</translation>
    </message>
    <message>
        <source>未勝利戦</source>
        <translation>Maiden Race</translation>
    </message>
    <message>
        <source>晩秋特別</source>
        <translation>Late Autumn Special</translation>
    </message>
    <message>
        <source>聖夜特別</source>
        <translation>Holy Night Special</translation>
    </message>
    <message>
        <source>エキシビジョン</source>
        <translation>Exhibition</translation>
    </message>
</context>
<context>
    <name>RaceTerms</name>
    <message>
        <source>Ｇ１（最上級）</source>
        <translation>G1 (top)</translation>
    </message>
    <message>
        <source>Ｇ１</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>オープン</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>条件戦</source>
        <translation>Conditions race</translation>
    </message>
    <message>
        <source>未勝利戦</source>
        <translation>Maiden</translation>
    </message>
    <message>
        <source>５勝（うちＧ１２勝）以上</source>
        <translation>needs 5 wins, 2 of them G1</translation>
    </message>
    <message>
        <source>３勝以上</source>
        <translation>needs 3 wins</translation>
    </message>
    <message>
        <source>２勝以上</source>
        <translation>needs 2 wins</translation>
    </message>
    <message>
        <source>１勝以上</source>
        <translation>needs 1 win</translation>
    </message>
    <message>
        <source>未勝利馬のみ</source>
        <translation>maidens only</translation>
    </message>
    <message>
        <source>１着%1万円</source>
        <translation>1st %1M</translation>
    </message>
    <message>
        <source>１着%1万円・２着%2万円</source>
        <translation>1st %1M, 2nd %2M</translation>
    </message>
    <message>
        <source>%1・%2・%3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1万円</source>
        <translation>%1M</translation>
    </message>
</context>
<context>
    <name>RaceWindow</name>
    <message>
        <source>スキップ</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>速度：%1×</source>
        <translation>Speed: %1×</translation>
    </message>
    <message>
        <source>レース%1：</source>
        <translation>Race %1:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>m</translation>
    </message>
    <message>
        <source>週</source>
        <translation>w</translation>
    </message>
    <message>
        <source>資産：</source>
        <translation>Cash:</translation>
    </message>
    <message>
        <source>万円</source>
        <translation>M</translation>
    </message>
    <message>
        <source>%1番&#x3000;%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>♪♪♪（ファンファーレ）♪♪♪</source>
        <translation>♪♪♪ (fanfare) ♪♪♪</translation>
    </message>
    <message>
        <source>ゲートイン完了…</source>
        <translation>All in the gates...</translation>
    </message>
    <message>
        <source>今の日付です（年・月・週）。</source>
        <translation>Today&apos;s date: year, month and week.</translation>
    </message>
    <message>
        <source>牧場の資金です（万円）。賞金はレースの後で加わります。</source>
        <translation>The farm&apos;s funds, in millions of yen; prizes are added after the races.</translation>
    </message>
    <message>
        <source>いま走っているレースです。</source>
        <translation>The race being run.</translation>
    </message>
    <message>
        <source>コース全体の様子です。先頭から最後方までの位置が分かります。</source>
        <translation>The whole course: where every runner is, from the leader to the last.</translation>
    </message>
    <message>
        <source>レースの様子です。牧場の馬に印がついています。</source>
        <translation>The race; your horse is marked.</translation>
    </message>
    <message>
        <source>実況と、レースの後の着順です。</source>
        <translation>The commentary, and the result after the race.</translation>
    </message>
    <message>
        <source>レースを見る速さです。</source>
        <translation>The speed you watch the race at.</translation>
    </message>
    <message>
        <source>レースを見る速さを変えます。結果は変わりません。</source>
        <translation>Changes the speed you watch at; the result stays the same.</translation>
    </message>
    <message>
        <source>レースを最後まで飛ばして結果を出します。結果は変わりません。</source>
        <translation>Skips to the result; the result stays the same.</translation>
    </message>
    <message>
        <source>実況</source>
        <translation>Race commentary</translation>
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
    <message>
        <source>今年のセリ市に出ている２歳馬です。かっこの中は性別と値段（万円）です。選ぶと右に素質が出ます。</source>
        <translation>This year&apos;s two-year-olds for sale, with sex and price (millions of yen). Choose one to see its grades.</translation>
    </message>
    <message>
        <source>牧場の資金です（万円）。値段より少ないと買えません。</source>
        <translation>The farm&apos;s funds, in millions of yen. You cannot buy a horse that costs more.</translation>
    </message>
    <message>
        <source>選んだ馬を買います。牧場には12頭まで置けます。</source>
        <translation>Buys the chosen horse. The farm holds twelve horses at most.</translation>
    </message>
    <message>
        <source>何も買わずにセリ市を出ます。</source>
        <translation>Leaves the auction without buying.</translation>
    </message>
    <message>
        <source>セリ市の馬</source>
        <translation>Horses for sale</translation>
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
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>種牡馬と、かっこの中はその種付料（万円）です。選ぶと右に素質が出ます。</source>
        <translation>The stallions, each with his fee (millions of yen). Choose one to see his grades.</translation>
    </message>
    <message>
        <source>牧場の資金です（万円）。種付料は資金が足りなくても払われます。</source>
        <translation>The farm&apos;s funds, in millions of yen. The fee is paid even if it takes them below zero.</translation>
    </message>
    <message>
        <source>選んだ種牡馬を繁殖牝馬に種付します。仔は来年の春に生まれます。</source>
        <translation>Covers the mare with the chosen stallion. The foal is born next spring.</translation>
    </message>
    <message>
        <source>種付をせずに閉じます。</source>
        <translation>Closes without a covering.</translation>
    </message>
    <message>
        <source>種牡馬</source>
        <translation>Stallions</translation>
    </message>
    <message>
        <source>%1、種付料%2万円</source>
        <translation>%1, fee %2M</translation>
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
        <source>言語の変更はすぐに反映されます。</source>
        <translation>A new language applies at once.</translation>
    </message>
    <message>
        <source>ゲームの言語です。すぐに切り替わります。</source>
        <translation>The game&apos;s language; it changes at once.</translation>
    </message>
    <message>
        <source>レースを見る速さです。結果は変わりません。</source>
        <translation>The speed races are shown at; results do not depend on it.</translation>
    </message>
    <message>
        <source>レースの間、音楽を鳴らします。</source>
        <translation>Plays music during races.</translation>
    </message>
    <message>
        <source>選んだ設定を保存します。</source>
        <translation>Keeps these settings.</translation>
    </message>
    <message>
        <source>何も変えずに閉じます。</source>
        <translation>Closes without changing anything.</translation>
    </message>
</context>
<context>
    <name>Sex</name>
    <message>
        <source>牡</source>
        <translation>C</translation>
    </message>
    <message>
        <source>牝</source>
        <translation>F</translation>
    </message>
    <message>
        <source>牡馬</source>
        <translation>Colt</translation>
    </message>
    <message>
        <source>牝馬</source>
        <translation>Filly</translation>
    </message>
</context>
<context>
    <name>StableRow</name>
    <message>
        <source>休養</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>レース１</source>
        <translation>Race 1</translation>
    </message>
    <message>
        <source>レース２</source>
        <translation>Race 2</translation>
    </message>
    <message>
        <source>レース３</source>
        <translation>Race 3</translation>
    </message>
    <message>
        <source>ＳＰ(弱)</source>
        <translation>SP(lt)</translation>
    </message>
    <message>
        <source>ＳＰ(中)</source>
        <translation>SP(md)</translation>
    </message>
    <message>
        <source>ＳＰ(強)</source>
        <translation>SP(hd)</translation>
    </message>
    <message>
        <source>ＳＴ(弱)</source>
        <translation>ST(lt)</translation>
    </message>
    <message>
        <source>ＳＴ(中)</source>
        <translation>ST(md)</translation>
    </message>
    <message>
        <source>ＳＴ(強)</source>
        <translation>ST(hd)</translation>
    </message>
    <message>
        <source>放牧へ</source>
        <translation>Pasture</translation>
    </message>
    <message>
        <source>（胎馬）</source>
        <translation>(unborn)</translation>
    </message>
    <message>
        <source>調教不可</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>繁殖牝馬</source>
        <translation>Mare</translation>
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
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>牧場を経営して馬を育てます。続きがあれば続きから始まります。</source>
        <translation>Run your farm and raise horses, carrying on where you left off.</translation>
    </message>
    <message>
        <source>引退の時に保存した馬どうしで、好きな距離のレースをします。</source>
        <translation>Race the horses you kept at their retirement against each other, over a distance you choose.</translation>
    </message>
    <message>
        <source>ゲームを終わります。</source>
        <translation>Ends the game.</translation>
    </message>
    <message>
        <source>言語、レースの速さ、音楽を選びます。</source>
        <translation>Language, race speed and music.</translation>
    </message>
    <message>
        <source>遊び方の説明を開きます。どの画面でもF1で開けます。</source>
        <translation>Opens the manual. F1 opens it from any window.</translation>
    </message>
    <message>
        <source>競走馬を育てる牧場経営ゲームです。</source>
        <translation>A game of running a farm and raising racehorses.</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>「もう出走できるレースがありません。</source>
        <translation>&quot;There are no races left for this one.</translation>
    </message>
    <message>
        <source>残念ながら引退させるしかないようです。」</source>
        <translation>I&apos;m afraid retirement is the only way.&quot;</translation>
    </message>
    <message>
        <source>「休養のため放牧中です。</source>
        <translation>&quot;Out at pasture for a rest.</translation>
    </message>
    <message numerus="yes">
        <source>あと%1週で厩舎に戻ってきます。」</source>
        <translation>
            <numerusform>Back in the stable in %1 week.&quot;</numerusform>
            <numerusform>Back in the stable in %1 weeks.&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>「かなり疲れがたまっていたので、</source>
        <translation>&quot;The horse was badly worn out,</translation>
    </message>
    <message>
        <source>私の一存で放牧致しました。」</source>
        <translation>so I sent it to pasture myself.&quot;</translation>
    </message>
    <message>
        <source>「調教中にケガをしてしまいました。</source>
        <translation>&quot;Injured in training.</translation>
    </message>
    <message>
        <source>大変申し訳ありません。</source>
        <translation>I am terribly sorry.</translation>
    </message>
    <message numerus="yes">
        <source>完治までにはあと%1週ほどかかります。」</source>
        <translation>
            <numerusform>It needs about %1 week to heal.&quot;</numerusform>
            <numerusform>It needs about %1 weeks to heal.&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>「ケガの治療のため放牧中です。</source>
        <translation>&quot;At pasture to heal an injury.</translation>
    </message>
    <message numerus="yes">
        <source>完治まではあと%1週ほどかかります。」</source>
        <translation>
            <numerusform>About %1 week until it heals.&quot;</numerusform>
            <numerusform>About %1 weeks until it heals.&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>「少し疲れがたまってきています。</source>
        <translation>&quot;Getting a little tired.</translation>
    </message>
    <message>
        <source>休養させた方がいいかもしれません。」</source>
        <translation>A rest might be wise.&quot;</translation>
    </message>
    <message>
        <source>「だいぶ疲れがたまっています。</source>
        <translation>&quot;Very tired now.</translation>
    </message>
    <message>
        <source>放牧させることをお勧めします。</source>
        <translation>I recommend time at pasture.</translation>
    </message>
    <message>
        <source>「少し馬体を絞り過ぎかもしれません。」</source>
        <translation>&quot;Perhaps trained a little too lean.&quot;</translation>
    </message>
    <message>
        <source>「順調に調教が進められています。」</source>
        <translation>&quot;Training is going well.&quot;</translation>
    </message>
    <message>
        <source>「まだ馬体が太いですね。」</source>
        <translation>&quot;Still carrying too much weight.&quot;</translation>
    </message>
    <message>
        <source>「かなり馬体が重いようです。」</source>
        <translation>&quot;Far too heavy, I&apos;m afraid.&quot;</translation>
    </message>
</context>
<context>
    <name>Traits</name>
    <message>
        <source>ＳＰ</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>ＳＴ</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>気性</source>
        <translation>Mood</translation>
    </message>
    <message>
        <source>根性</source>
        <translation>Grit</translation>
    </message>
    <message>
        <source>健康</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>成長型</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>Transcript</name>
    <message>
        <source>-- %1週進めて停止：%2</source>
        <translation>-- stopped after %1 weeks: %2</translation>
    </message>
    <message>
        <source>[frmOverview] 厩舎一覧</source>
        <translation>[frmOverview] Stable Overview</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 ＳＰ %5 ＳＴ %6 体重：%7 %8戦%9勝</source>
        <translation>%1 %2 %3 %4 SP %5 ST %6 Weight: %7 %8 starts %9 wins</translation>
    </message>
    <message>
        <source>      調教師：%1</source>
        <translation>      Trainer: %1</translation>
    </message>
    <message>
        <source>      出走可：%1</source>
        <translation>      May enter: %1</translation>
    </message>
    <message>
        <source>Race %1: %2 %3ｍ</source>
        <translation>Race %1: %2 %3 m</translation>
    </message>
    <message>
        <source> (%1年 %2月 %3週)</source>
        <translation> (year %1, month %2, week %3)</translation>
    </message>
    <message>
        <source>-- %1年 %2月 %3週 資産：%4万円</source>
        <translation>-- year %1, month %2, week %3, funds %4M</translation>
    </message>
    <message>
        <source>ＳＰ：%1 ＳＴ：%2 気性：%3 根性：%4 健康：%5 %6</source>
        <translation>SP:%1 ST:%2 Mood:%3 Grit:%4 Fit:%5 %6</translation>
    </message>
    <message>
        <source>  馬名：%1</source>
        <translation>  Name: %1</translation>
    </message>
    <message>
        <source>  ＳＰ %1 ＳＴ %2</source>
        <translation>  SP %1 ST %2</translation>
    </message>
    <message>
        <source>  総賞金：%1万円 成績：（%2-%3-%4-%5）（うちＧ１：%6勝）</source>
        <translation>  Prizes: %1M Record: %2: %3, %4, %5 (%6)</translation>
    </message>
    <message>
        <source>[frmTitle] Paddock Glory Offline：育成 / レース / 終了</source>
        <translation>[frmTitle] Paddock Glory Offline: Raise (育成) / Race (レース) / Quit (終了)</translation>
    </message>
    <message>
        <source>[frmMain] %1年 %2月 %3週 資産：%4万円</source>
        <translation>[frmMain] year %1, month %2, week %3, funds %4M</translation>
    </message>
    <message>
        <source>  レース１：%1</source>
        <translation>  Race 1: %1</translation>
    </message>
    <message>
        <source>  レース２：%1</source>
        <translation>  Race 2: %1</translation>
    </message>
    <message>
        <source>  レース３：%1</source>
        <translation>  Race 3: %1</translation>
    </message>
    <message>
        <source>%1歳</source>
        <translation>age %1</translation>
    </message>
    <message>
        <source>%1kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>  馬：%1 %2 %3 総賞金：%4万円 %5戦%6勝 体重：%7</source>
        <translation>  Horse: %1 %2 %3, prizes %4M, %5, %6, weight %7</translation>
    </message>
    <message>
        <source>  指示：%1</source>
        <translation>  Command: %1</translation>
    </message>
    <message>
        <source> (選択不可)</source>
        <translation> (locked)</translation>
    </message>
    <message>
        <source>  調教師：</source>
        <translation>  Trainer: </translation>
    </message>
    <message>
        <source>  menu: セリ市へ %1, 名前の変更 %2, 種付 %3, 種牡馬一覧 %4</source>
        <translation>  menu: Auction (セリ市へ) %1, Rename (名前の変更) %2, Stud Service (種付) %3, Stallion List (種牡馬一覧) %4</translation>
    </message>
    <message>
        <source>[frmSelling] セリ市 資産：%1万円</source>
        <translation>[frmSelling] Auction, funds %1M</translation>
    </message>
    <message>
        <source>  能力：</source>
        <translation>  Abilities: </translation>
    </message>
    <message>
        <source>[frmService] 種牡馬一覧 資産：%1万円</source>
        <translation>[frmService] Stallion List, funds %1M</translation>
    </message>
    <message>
        <source>[frmService] 種付 資産：%1万円</source>
        <translation>[frmService] Stud Service, funds %1M</translation>
    </message>
    <message>
        <source>  父：</source>
        <translation>  Sire: </translation>
    </message>
    <message>
        <source>  母：</source>
        <translation>  Dam: </translation>
    </message>
    <message>
        <source>種付, </source>
        <translation>Cover, </translation>
    </message>
    <message>
        <source>[frmName] 仔馬に名前をつけて下さい。 txtName：[%1]</source>
        <translation>[frmName] Please name your horse. txtName: [%1]</translation>
    </message>
    <message>
        <source>[frmHorseData] 成績</source>
        <translation>[frmHorseData] Record</translation>
    </message>
    <message>
        <source>[frmFarmData] 通算成績 %1年目</source>
        <translation>[frmFarmData] Farm Record, year %1</translation>
    </message>
    <message>
        <source>  総賞金：%1万円 %2戦 1着%3 2着%4 3着%5 Ｇ１%6勝 勝率%7</source>
        <translation>  Prizes: %1M, %2: %3, %4, %5, %6, win rate %7</translation>
    </message>
    <message>
        <source>  Ｇ１：</source>
        <translation>  G1: </translation>
    </message>
    <message>
        <source>[frmHistory] 牧場の歩み</source>
        <translation>[frmHistory] Farm History</translation>
    </message>
    <message>
        <source>%1万円</source>
        <translation>%1M</translation>
    </message>
    <message>
        <source>  %1年 資金%2万円 賞金%3 Ｇ１%4</source>
        <translation>  year %1 funds %2M prizes %3 G1 %4</translation>
    </message>
    <message>
        <source>[frmProgram] 番組表 今日：%1年 %2月 %3週 表示：%4月 %5週</source>
        <translation>[frmProgram] Race Calendar, today: year %1, month %2, week %3, showing: month %4, week %5</translation>
    </message>
    <message>
        <source>[frmOld] エキシビジョン レース %1</source>
        <translation>[frmOld] Exhibition, Race %1</translation>
    </message>
    <message>
        <source>[frmOldStart] レース距離を決定して下さい。(1000ｍ～4000ｍ) txtDistance：[%1]00ｍ</source>
        <translation>[frmOldStart] Race distance? (1000 m to 4000 m) txtDistance: [%1]00 m</translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <comment>starts</comment>
        <translation>
            <numerusform>%n start</numerusform>
            <numerusform>%n starts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <comment>wins</comment>
        <translation>
            <numerusform>%n win</numerusform>
            <numerusform>%n wins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <comment>seconds</comment>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <comment>thirds</comment>
        <translation>
            <numerusform>%n third</numerusform>
            <numerusform>%n thirds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <comment>G1 wins</comment>
        <translation>
            <numerusform>%n G1 win</numerusform>
            <numerusform>%n G1 wins</numerusform>
        </translation>
    </message>
    <message>
        <source>[frmMonth] %1</source>
        <translation>[frmMonth] %1</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 １着%5 %6</source>
        <translation>%1 %2 %3 %4 1st %5 %6</translation>
    </message>
</context>
<context>
    <name>WeekNews</name>
    <message>
        <source>調教師：%1</source>
        <translation>Trainer: %1</translation>
    </message>
    <message>
        <source>%1年%2月%3週、資産%4万円。</source>
        <translation>Year %1, month %2, week %3; funds %4M. </translation>
    </message>
    <message>
        <source>%1、%2号は%3着。</source>
        <translation>%1: %2 finished in place %3. </translation>
    </message>
</context>
<context>
    <name>WindowName</name>
    <message>
        <source>タイトル — Paddock Glory Offline</source>
        <translation>Title — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>牧場 — Paddock Glory Offline</source>
        <translation>Stable — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>お待ちください — Paddock Glory Offline</source>
        <translation>Please wait — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>レース — Paddock Glory Offline</source>
        <translation>Race — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>セリ市 — Paddock Glory Offline</source>
        <translation>Auction — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>種付 — Paddock Glory Offline</source>
        <translation>Stud Service — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>名前の入力 — Paddock Glory Offline</source>
        <translation>Naming — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>成績 — Paddock Glory Offline</source>
        <translation>Horse Record — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>通算成績 — Paddock Glory Offline</source>
        <translation>Farm Record — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>番組表 — Paddock Glory Offline</source>
        <translation>Race Calendar — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>引退馬のレース — Paddock Glory Offline</source>
        <translation>Exhibition — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>距離の選択 — Paddock Glory Offline</source>
        <translation>Distance — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>牧場の歩み — Paddock Glory Offline</source>
        <translation>Farm History — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>バックアップから再開 — Paddock Glory Offline</source>
        <translation>Resume from a Backup — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>設定 — Paddock Glory Offline</source>
        <translation>Settings — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>月ごとの番組表 — Paddock Glory Offline</source>
        <translation>Calendar by Month — Paddock Glory Offline</translation>
    </message>
    <message>
        <source>厩舎一覧 — Paddock Glory Offline</source>
        <translation>Stable Overview — Paddock Glory Offline</translation>
    </message>
</context>
</TS>
