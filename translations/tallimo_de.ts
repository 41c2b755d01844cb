<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message>
        <source>Click to calculate</source>
        <extracomment>Shown in the result field until it is clicked; it must fit the field on one line.</extracomment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Principal</source>
        <extracomment>The amount a loan or deposit starts from (the capital).</extracomment>
        <translation>Kapital</translation>
    </message>
    <message>
        <source>Interest Rate %</source>
        <extracomment>The yearly (nominal) interest rate, typed as a percentage.</extracomment>
        <translation>Zinssatz %</translation>
    </message>
    <message>
        <source>Time in Years</source>
        <extracomment>The term, in years.</extracomment>
        <translation>Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>Interest   =</source>
        <extracomment>The result of simple interest: the interest earned or charged (an amount of money).</extracomment>
        <translation>Zinsen   =</translation>
    </message>
    <message>
        <source>Compoundings per Year</source>
        <extracomment>How many times a year the interest is added to the balance.</extracomment>
        <translation>Zinsperioden pro Jahr</translation>
    </message>
    <message>
        <source>Balance   =</source>
        <extracomment>The result of compound interest: a deposit&apos;s final balance, principal and interest together (not what is owed on a loan).</extracomment>
        <translation>Endkapital   =</translation>
    </message>
    <message>
        <source>Total Compoundings</source>
        <extracomment>How many times a year the nominal rate is compounded.</extracomment>
        <translation>Zinsperioden pro Jahr</translation>
    </message>
    <message>
        <source>Effective Rate   =</source>
        <extracomment>The result: the effective annual rate (annual percentage yield), a rate.</extracomment>
        <translation>Effektivzins   =</translation>
    </message>
    <message>
        <source>Amount Borrowed</source>
        <extracomment>The amount of the loan.</extracomment>
        <translation>Kreditbetrag</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <extracomment>The number of monthly payments of the loan.</extracomment>
        <translation>Anzahl Raten</translation>
    </message>
    <message>
        <source>Loan Payment   =</source>
        <extracomment>The result: the monthly payment (instalment) of the loan, interest and repayment together.</extracomment>
        <translation>Monatsrate   =</translation>
    </message>
    <message>
        <source>Monthly Payment Amount</source>
        <extracomment>The loan&apos;s monthly payment (instalment).</extracomment>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>Number of Payments Made</source>
        <extracomment>How many of the monthly payments have been made so far.</extracomment>
        <translation>Bereits gezahlte Raten</translation>
    </message>
    <message>
        <source>Remaining Balance   =</source>
        <extracomment>The result: what is still owed on the loan (the outstanding principal).</extracomment>
        <translation>Restschuld   =</translation>
    </message>
    <message>
        <source>Simple Interest</source>
        <extracomment>Menu entry: interest on a principal at a yearly rate over a number of years, not compounded.</extracomment>
        <translation>Einfacher Zins</translation>
    </message>
    <message>
        <source>Compound Interest</source>
        <extracomment>Menu entry: the balance of a deposit when the interest is compounded several times a year.</extracomment>
        <translation>Zinseszins</translation>
    </message>
    <message>
        <source>Effective Rate</source>
        <extracomment>Menu entry: the effective annual rate of a nominal rate compounded several times a year.</extracomment>
        <translation>Effektivzins</translation>
    </message>
    <message>
        <source>Amortized Loan</source>
        <extracomment>Menu entry: the monthly payment of a loan repaid in equal instalments (an annuity loan).</extracomment>
        <translation>Ratenkredit</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <extracomment>Menu entry: what is still owed on a loan after some of its monthly payments.</extracomment>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Tallimo Help</source>
        <translation>Tallimo-Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>Über Tallimo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Welcome to Tallimo</source>
        <translation>Willkommen bei Tallimo</translation>
    </message>
    <message>
        <source>Financial calculating by Morvane. Click on a topic to get started.</source>
        <translation>Finanzrechner von Morvane. Klicken Sie links auf ein Thema, um zu beginnen.</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Puts the result on the clipboard.</extracomment>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Simple Interest:</source>
        <translation>Einfacher Zins:</translation>
    </message>
    <message>
        <source>Compound Interest:</source>
        <translation>Zinseszins:</translation>
    </message>
    <message>
        <source>Effective Rate:</source>
        <translation>Effektivzins:</translation>
    </message>
    <message>
        <source>Amortized Loan:</source>
        <translation>Ratenkredit:</translation>
    </message>
    <message>
        <source>Remaining Balance:</source>
        <translation>Restschuld:</translation>
    </message>
    <message>
        <source>Compoundings:</source>
        <extracomment>The number of times a year that interest is compounded.</extracomment>
        <translation>Zinsperioden:</translation>
    </message>
    <message>
        <source>The interest charge of a loan.</source>
        <translation>Die Zinskosten eines Kredits.</translation>
    </message>
    <message>
        <source>Interest calculated on the initial principal and also on the accumulated interest of previous periods of a deposit or loan.</source>
        <translation>Zinsen, die auf das Anfangskapital und zusätzlich auf die in früheren Perioden angefallenen Zinsen einer Geldanlage oder eines Kredits berechnet werden.</translation>
    </message>
    <message>
        <source>Interest rate on a loan restated from the nominal interest rate as an interest rate with annual compound interest payable in obligation.</source>
        <extracomment>The effective annual rate: the nominal rate restated as a rate compounded once a year.</extracomment>
        <translation>Der Nominalzins eines Kredits, umgerechnet in den Jahreszins, der bei einmaliger Verzinsung im Jahr dasselbe kostet.</translation>
    </message>
    <message>
        <source>A loan where the payments are applied first toward reducing the interest balance. Over time, a greater portion of  a payment goes toward the principal balance.</source>
        <extracomment>An annuity loan: equal payments, at first mostly interest and later mostly repayment of the principal. The English has two blanks between &quot;of&quot; and &quot;a&quot;; a translation needs none.</extracomment>
        <translation>Ein Kredit mit gleichbleibenden Raten, die anfangs vor allem die Zinsen decken. Mit der Zeit fließt ein immer größerer Teil jeder Rate in die Tilgung.</translation>
    </message>
    <message>
        <source>The amount of the principal on a home loan that has not yet been paid.</source>
        <extracomment>What is still owed on a loan (the outstanding principal).</extracomment>
        <translation>Der Teil eines Immobilienkredits, der noch nicht getilgt ist.</translation>
    </message>
    <message>
        <source>Number of times per year the interest rate is applied to the balance.</source>
        <translation>Wie oft im Jahr die Zinsen berechnet und dem Kapital zugeschlagen werden.</translation>
    </message>
    <message>
        <source>Tallimo Help</source>
        <translation>Tallimo-Hilfe</translation>
    </message>
    <message>
        <source>Tallimo  Help</source>
        <extracomment>The window&apos;s title, over its banner: the product&apos;s name, two blanks and &quot;Help&quot;.</extracomment>
        <translation>Tallimo  Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What assistive technology calls the &quot;X&quot; that closes the window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <extracomment>Held down, the arrow brings the lower part of the glossary into view.</extracomment>
        <translation>Nach oben blättern</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Nach unten blättern</translation>
    </message>
    <message>
        <source>Follow these 3 easy steps</source>
        <translation>In 3 einfachen Schritten</translation>
    </message>
    <message>
        <source>1. Click on a topic. 2. Enter data. 3. Click to calculate.</source>
        <translation>1. Ein Thema anklicken. 2. Werte eingeben. 3. Zum Berechnen klicken.</translation>
    </message>
</context>
<context>
    <name>Invalid</name>
    <message>
        <source>Error:   Invalid Entry</source>
        <extracomment>What a failed calculation shows: the numbers typed cannot be calculated with. One short line; the three blanks after the colon are kept.</extracomment>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A button: closes the window and empties the main window&apos;s fields.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WindowDrag</name>
    <message>
        <source>Move window</source>
        <translation>Fenster verschieben</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Copyright %1 2026 Morvane. All rights reserved. Tallimo is provided as is, without warranty of any kind.</source>
        <extracomment>%1 is the copyright sign.</extracomment>
        <translation>Copyright %1 2026 Morvane. Alle Rechte vorbehalten. Tallimo wird ohne jede Gewährleistung bereitgestellt.</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>Über Tallimo</translation>
    </message>
    <message>
        <source>Tallimo logo</source>
        <translation>Tallimo-Logo</translation>
    </message>
    <message>
        <source>Financial calculating software by Morvane</source>
        <translation>Finanzrechner-Software von Morvane</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The tool tip of the &quot;X&quot; that closes the window.</extracomment>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
