<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Form1</name>
    <message>
        <source>Click to calculate</source>
        <extracomment>Shown in the result field until it is clicked; it must fit the field on one line.</extracomment>
        <translation>クリックで計算</translation>
    </message>
    <message>
        <source>Principal</source>
        <extracomment>The amount a loan or deposit starts from (the capital).</extracomment>
        <translation>元金</translation>
    </message>
    <message>
        <source>Interest Rate %</source>
        <extracomment>The yearly (nominal) interest rate, typed as a percentage.</extracomment>
        <translation>年利率 %</translation>
    </message>
    <message>
        <source>Time in Years</source>
        <extracomment>The term, in years.</extracomment>
        <translation>期間 (年)</translation>
    </message>
    <message>
        <source>Interest   =</source>
        <extracomment>The result of simple interest: the interest earned or charged (an amount of money).</extracomment>
        <translation>利息   =</translation>
    </message>
    <message>
        <source>Compoundings per Year</source>
        <extracomment>How many times a year the interest is added to the balance.</extracomment>
        <translation>年間の複利回数</translation>
    </message>
    <message>
        <source>Balance   =</source>
        <extracomment>The result of compound interest: a deposit&apos;s final balance, principal and interest together (not what is owed on a loan).</extracomment>
        <translation>元利合計   =</translation>
    </message>
    <message>
        <source>Total Compoundings</source>
        <extracomment>How many times a year the nominal rate is compounded.</extracomment>
        <translation>年間の複利回数</translation>
    </message>
    <message>
        <source>Effective Rate   =</source>
        <extracomment>The result: the effective annual rate (annual percentage yield), a rate.</extracomment>
        <translation>実効年利   =</translation>
    </message>
    <message>
        <source>Amount Borrowed</source>
        <extracomment>The amount of the loan.</extracomment>
        <translation>借入金額</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <extracomment>The number of monthly payments of the loan.</extracomment>
        <translation>返済回数</translation>
    </message>
    <message>
        <source>Loan Payment   =</source>
        <extracomment>The result: the monthly payment (instalment) of the loan, interest and repayment together.</extracomment>
        <translation>毎月の返済額   =</translation>
    </message>
    <message>
        <source>Monthly Payment Amount</source>
        <extracomment>The loan&apos;s monthly payment (instalment).</extracomment>
        <translation>毎月の返済額</translation>
    </message>
    <message>
        <source>Number of Payments Made</source>
        <extracomment>How many of the monthly payments have been made so far.</extracomment>
        <translation>返済済みの回数</translation>
    </message>
    <message>
        <source>Remaining Balance   =</source>
        <extracomment>The result: what is still owed on the loan (the outstanding principal).</extracomment>
        <translation>ローン残高   =</translation>
    </message>
    <message>
        <source>Simple Interest</source>
        <extracomment>Menu entry: interest on a principal at a yearly rate over a number of years, not compounded.</extracomment>
        <translation>単利</translation>
    </message>
    <message>
        <source>Compound Interest</source>
        <extracomment>Menu entry: the balance of a deposit when the interest is compounded several times a year.</extracomment>
        <translation>複利</translation>
    </message>
    <message>
        <source>Effective Rate</source>
        <extracomment>Menu entry: the effective annual rate of a nominal rate compounded several times a year.</extracomment>
        <translation>実効年利</translation>
    </message>
    <message>
        <source>Amortized Loan</source>
        <extracomment>Menu entry: the monthly payment of a loan repaid in equal instalments (an annuity loan).</extracomment>
        <translation>元利均等返済</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <extracomment>Menu entry: what is still owed on a loan after some of its monthly payments.</extracomment>
        <translation>ローン残高</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Tallimo Help</source>
        <translation>Tallimo ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>Tallimo について</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>プログラムを終了</translation>
    </message>
    <message>
        <source>Welcome to Tallimo</source>
        <translation>Tallimo へようこそ</translation>
    </message>
    <message>
        <source>Financial calculating by Morvane. Click on a topic to get started.</source>
        <translation>Morvane の金融計算ソフト。左のメニューから項目を選んで始めてください。</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Puts the result on the clipboard.</extracomment>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Simple Interest:</source>
        <translation>単利：</translation>
    </message>
    <message>
        <source>Compound Interest:</source>
        <translation>複利：</translation>
    </message>
    <message>
        <source>Effective Rate:</source>
        <translation>実効年利：</translation>
    </message>
    <message>
        <source>Amortized Loan:</source>
        <translation>元利均等返済：</translation>
    </message>
    <message>
        <source>Remaining Balance:</source>
        <translation>ローン残高：</translation>
    </message>
    <message>
        <source>Compoundings:</source>
        <extracomment>The number of times a year that interest is compounded.</extracomment>
        <translation>複利回数：</translation>
    </message>
    <message>
        <source>The interest charge of a loan.</source>
        <translation>ローンにかかる利息。</translation>
    </message>
    <message>
        <source>Interest calculated on the initial principal and also on the accumulated interest of previous periods of a deposit or loan.</source>
        <translation>預金やローンの当初の元金に加え、それまでの期間に付いた利息にも付く利息。</translation>
    </message>
    <message>
        <source>Interest rate on a loan restated from the nominal interest rate as an interest rate with annual compound interest payable in obligation.</source>
        <extracomment>The effective annual rate: the nominal rate restated as a rate compounded once a year.</extracomment>
        <translation>ローンの名目金利を、年1回の複利で同じ結果になる年利に換算したもの。</translation>
    </message>
    <message>
        <source>A loan where the payments are applied first toward reducing the interest balance. Over time, a greater portion of  a payment goes toward the principal balance.</source>
        <extracomment>An annuity loan: equal payments, at first mostly interest and later mostly repayment of the principal. The English has two blanks between &quot;of&quot; and &quot;a&quot;; a translation needs none.</extracomment>
        <translation>毎回の返済額が一定のローン。返済額は初めは主に利息に充てられ、回を重ねるごとに元金に充てられる割合が大きくなります。</translation>
    </message>
    <message>
        <source>The amount of the principal on a home loan that has not yet been paid.</source>
        <extracomment>What is still owed on a loan (the outstanding principal).</extracomment>
        <translation>住宅ローンの元金のうち、まだ返済していない額。</translation>
    </message>
    <message>
        <source>Number of times per year the interest rate is applied to the balance.</source>
        <translation>1年間に利率が残高に適用される回数。</translation>
    </message>
    <message>
        <source>Tallimo Help</source>
        <translation>Tallimo ヘルプ</translation>
    </message>
    <message>
        <source>Tallimo  Help</source>
        <extracomment>The window&apos;s title, over its banner: the product&apos;s name, two blanks and &quot;Help&quot;.</extracomment>
        <translation>Tallimo  用語集</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What assistive technology calls the &quot;X&quot; that closes the window.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <extracomment>Held down, the arrow brings the lower part of the glossary into view.</extracomment>
        <translation>上へスクロール</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>下へスクロール</translation>
    </message>
    <message>
        <source>Follow these 3 easy steps</source>
        <translation>かんたん3ステップ</translation>
    </message>
    <message>
        <source>1. Click on a topic. 2. Enter data. 3. Click to calculate.</source>
        <translation>1. 項目をクリック。2. データを入力。3. クリックで計算。</translation>
    </message>
</context>
<context>
    <name>Invalid</name>
    <message>
        <source>Error:   Invalid Entry</source>
        <extracomment>What a failed calculation shows: the numbers typed cannot be calculated with. One short line; the three blanks after the colon are kept.</extracomment>
        <translation>エラー:   無効な入力</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A button: closes the window and empties the main window&apos;s fields.</extracomment>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>WindowDrag</name>
    <message>
        <source>Move window</source>
        <translation>ウィンドウを移動</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Copyright %1 2026 Morvane. All rights reserved. Tallimo is provided as is, without warranty of any kind.</source>
        <extracomment>%1 is the copyright sign.</extracomment>
        <translation>Copyright %1 2026 Morvane. All rights reserved. Tallimo は現状のまま提供され、いかなる保証もありません。</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>Tallimo について</translation>
    </message>
    <message>
        <source>Tallimo logo</source>
        <translation>Tallimo のロゴ</translation>
    </message>
    <message>
        <source>Financial calculating software by Morvane</source>
        <translation>Morvane の金融計算ソフト</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The tool tip of the &quot;X&quot; that closes the window.</extracomment>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
