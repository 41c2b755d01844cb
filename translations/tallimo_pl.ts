<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Form1</name>
    <message>
        <source>Click to calculate</source>
        <extracomment>Shown in the result field until it is clicked; it must fit the field on one line.</extracomment>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Principal</source>
        <extracomment>The amount a loan or deposit starts from (the capital).</extracomment>
        <translation>Kapitał</translation>
    </message>
    <message>
        <source>Interest Rate %</source>
        <extracomment>The yearly (nominal) interest rate, typed as a percentage.</extracomment>
        <translation>Oprocentowanie %</translation>
    </message>
    <message>
        <source>Time in Years</source>
        <extracomment>The term, in years.</extracomment>
        <translation>Okres w latach</translation>
    </message>
    <message>
        <source>Interest   =</source>
        <extracomment>The result of simple interest: the interest earned or charged (an amount of money).</extracomment>
        <translation>Odsetki   =</translation>
    </message>
    <message>
        <source>Compoundings per Year</source>
        <extracomment>How many times a year the interest is added to the balance.</extracomment>
        <translation>Kapitalizacje w roku</translation>
    </message>
    <message>
        <source>Balance   =</source>
        <extracomment>The result of compound interest: a deposit&apos;s final balance, principal and interest together (not what is owed on a loan).</extracomment>
        <translation>Kapitał końcowy   =</translation>
    </message>
    <message>
        <source>Total Compoundings</source>
        <extracomment>How many times a year the nominal rate is compounded.</extracomment>
        <translation>Kapitalizacje w roku</translation>
    </message>
    <message>
        <source>Effective Rate   =</source>
        <extracomment>The result: the effective annual rate (annual percentage yield), a rate.</extracomment>
        <translation>Stopa efektywna   =</translation>
    </message>
    <message>
        <source>Amount Borrowed</source>
        <extracomment>The amount of the loan.</extracomment>
        <translation>Kwota kredytu</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <extracomment>The number of monthly payments of the loan.</extracomment>
        <translation>Liczba rat</translation>
    </message>
    <message>
        <source>Loan Payment   =</source>
        <extracomment>The result: the monthly payment (instalment) of the loan, interest and repayment together.</extracomment>
        <translation>Rata miesięczna   =</translation>
    </message>
    <message>
        <source>Monthly Payment Amount</source>
        <extracomment>The loan&apos;s monthly payment (instalment).</extracomment>
        <translation>Rata miesięczna</translation>
    </message>
    <message>
        <source>Number of Payments Made</source>
        <extracomment>How many of the monthly payments have been made so far.</extracomment>
        <translation>Spłacone raty</translation>
    </message>
    <message>
        <source>Remaining Balance   =</source>
        <extracomment>The result: what is still owed on the loan (the outstanding principal).</extracomment>
        <translation>Kapitał do spłaty   =</translation>
    </message>
    <message>
        <source>Simple Interest</source>
        <extracomment>Menu entry: interest on a principal at a yearly rate over a number of years, not compounded.</extracomment>
        <translation>Odsetki proste</translation>
    </message>
    <message>
        <source>Compound Interest</source>
        <extracomment>Menu entry: the balance of a deposit when the interest is compounded several times a year.</extracomment>
        <translation>Odsetki składane</translation>
    </message>
    <message>
        <source>Effective Rate</source>
        <extracomment>Menu entry: the effective annual rate of a nominal rate compounded several times a year.</extracomment>
        <translation>Stopa efektywna</translation>
    </message>
    <message>
        <source>Amortized Loan</source>
        <extracomment>Menu entry: the monthly payment of a loan repaid in equal instalments (an annuity loan).</extracomment>
        <translation>Kredyt ratalny</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <extracomment>Menu entry: what is still owed on a loan after some of its monthly payments.</extracomment>
        <translation>Kapitał do spłaty</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Tallimo Help</source>
        <translation>Pomoc programu Tallimo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>O programie Tallimo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Welcome to Tallimo</source>
        <translation>Witamy w programie Tallimo</translation>
    </message>
    <message>
        <source>Financial calculating by Morvane. Click on a topic to get started.</source>
        <translation>Obliczenia finansowe firmy Morvane. Kliknij temat, aby rozpocząć.</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Puts the result on the clipboard.</extracomment>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Simple Interest:</source>
        <translation>Odsetki proste:</translation>
    </message>
    <message>
        <source>Compound Interest:</source>
        <translation>Odsetki składane:</translation>
    </message>
    <message>
        <source>Effective Rate:</source>
        <translation>Stopa efektywna:</translation>
    </message>
    <message>
        <source>Amortized Loan:</source>
        <translation>Kredyt ratalny:</translation>
    </message>
    <message>
        <source>Remaining Balance:</source>
        <translation>Kapitał do spłaty:</translation>
    </message>
    <message>
        <source>Compoundings:</source>
        <extracomment>The number of times a year that interest is compounded.</extracomment>
        <translation>Kapitalizacje:</translation>
    </message>
    <message>
        <source>The interest charge of a loan.</source>
        <translation>Koszt odsetek od kredytu.</translation>
    </message>
    <message>
        <source>Interest calculated on the initial principal and also on the accumulated interest of previous periods of a deposit or loan.</source>
        <translation>Odsetki naliczane od kapitału początkowego, a także od odsetek narosłych w poprzednich okresach lokaty lub kredytu.</translation>
    </message>
    <message>
        <source>Interest rate on a loan restated from the nominal interest rate as an interest rate with annual compound interest payable in obligation.</source>
        <extracomment>The effective annual rate: the nominal rate restated as a rate compounded once a year.</extracomment>
        <translation>Nominalne oprocentowanie kredytu przeliczone na równoważną stopę roczną z kapitalizacją raz w roku.</translation>
    </message>
    <message>
        <source>A loan where the payments are applied first toward reducing the interest balance. Over time, a greater portion of  a payment goes toward the principal balance.</source>
        <extracomment>An annuity loan: equal payments, at first mostly interest and later mostly repayment of the principal. The English has two blanks between &quot;of&quot; and &quot;a&quot;; a translation needs none.</extracomment>
        <translation>Kredyt spłacany w równych ratach, które na początku pokrywają głównie odsetki. Z czasem coraz większa część każdej raty spłaca kapitał.</translation>
    </message>
    <message>
        <source>The amount of the principal on a home loan that has not yet been paid.</source>
        <extracomment>What is still owed on a loan (the outstanding principal).</extracomment>
        <translation>Część kapitału kredytu hipotecznego, która pozostaje do spłaty.</translation>
    </message>
    <message>
        <source>Number of times per year the interest rate is applied to the balance.</source>
        <translation>Ile razy w roku odsetki są naliczane od salda.</translation>
    </message>
    <message>
        <source>Tallimo Help</source>
        <translation>Pomoc programu Tallimo</translation>
    </message>
    <message>
        <source>Tallimo  Help</source>
        <extracomment>The window&apos;s title, over its banner: the product&apos;s name, two blanks and &quot;Help&quot;.</extracomment>
        <translation>Tallimo  Pomoc</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What assistive technology calls the &quot;X&quot; that closes the window.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <extracomment>Held down, the arrow brings the lower part of the glossary into view.</extracomment>
        <translation>Przewiń w górę</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Przewiń w dół</translation>
    </message>
    <message>
        <source>Follow these 3 easy steps</source>
        <translation>3 proste kroki</translation>
    </message>
    <message>
        <source>1. Click on a topic. 2. Enter data. 3. Click to calculate.</source>
        <translation>1. Kliknij temat. 2. Wpisz dane. 3. Kliknij, aby obliczyć.</translation>
    </message>
</context>
<context>
    <name>Invalid</name>
    <message>
        <source>Error:   Invalid Entry</source>
        <extracomment>What a failed calculation shows: the numbers typed cannot be calculated with. One short line; the three blanks after the colon are kept.</extracomment>
        <translation>Nieprawidłowe dane</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A button: closes the window and empties the main window&apos;s fields.</extracomment>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>WindowDrag</name>
    <message>
        <source>Move window</source>
        <translation>Przenieś okno</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Copyright %1 2026 Morvane. All rights reserved. Tallimo is provided as is, without warranty of any kind.</source>
        <extracomment>%1 is the copyright sign.</extracomment>
        <translation>Copyright %1 2026 Morvane. Wszelkie prawa zastrzeżone. Tallimo nie jest objęty żadną gwarancją.</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>O programie Tallimo</translation>
    </message>
    <message>
        <source>Tallimo logo</source>
        <translation>Logo Tallimo</translation>
    </message>
    <message>
        <source>Financial calculating software by Morvane</source>
        <translation>Oprogramowanie finansowe firmy Morvane</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The tool tip of the &quot;X&quot; that closes the window.</extracomment>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
