<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Form1</name>
    <message>
        <source>Click to calculate</source>
        <extracomment>Shown in the result field until it is clicked; it must fit the field on one line.</extracomment>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Principal</source>
        <extracomment>The amount a loan or deposit starts from (the capital).</extracomment>
        <translation>Capitale</translation>
    </message>
    <message>
        <source>Interest Rate %</source>
        <extracomment>The yearly (nominal) interest rate, typed as a percentage.</extracomment>
        <translation>Tasso d&apos;interesse %</translation>
    </message>
    <message>
        <source>Time in Years</source>
        <extracomment>The term, in years.</extracomment>
        <translation>Durata in anni</translation>
    </message>
    <message>
        <source>Interest   =</source>
        <extracomment>The result of simple interest: the interest earned or charged (an amount of money).</extracomment>
        <translation>Interessi   =</translation>
    </message>
    <message>
        <source>Compoundings per Year</source>
        <extracomment>How many times a year the interest is added to the balance.</extracomment>
        <translation>Capitalizzazioni annue</translation>
    </message>
    <message>
        <source>Balance   =</source>
        <extracomment>The result of compound interest: a deposit&apos;s final balance, principal and interest together (not what is owed on a loan).</extracomment>
        <translation>Montante   =</translation>
    </message>
    <message>
        <source>Total Compoundings</source>
        <extracomment>How many times a year the nominal rate is compounded.</extracomment>
        <translation>Capitalizzazioni annue</translation>
    </message>
    <message>
        <source>Effective Rate   =</source>
        <extracomment>The result: the effective annual rate (annual percentage yield), a rate.</extracomment>
        <translation>Tasso effettivo   =</translation>
    </message>
    <message>
        <source>Amount Borrowed</source>
        <extracomment>The amount of the loan.</extracomment>
        <translation>Importo del prestito</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <extracomment>The number of monthly payments of the loan.</extracomment>
        <translation>Numero di rate</translation>
    </message>
    <message>
        <source>Loan Payment   =</source>
        <extracomment>The result: the monthly payment (instalment) of the loan, interest and repayment together.</extracomment>
        <translation>Rata mensile   =</translation>
    </message>
    <message>
        <source>Monthly Payment Amount</source>
        <extracomment>The loan&apos;s monthly payment (instalment).</extracomment>
        <translation>Rata mensile</translation>
    </message>
    <message>
        <source>Number of Payments Made</source>
        <extracomment>How many of the monthly payments have been made so far.</extracomment>
        <translation>Rate già pagate</translation>
    </message>
    <message>
        <source>Remaining Balance   =</source>
        <extracomment>The result: what is still owed on the loan (the outstanding principal).</extracomment>
        <translation>Debito residuo   =</translation>
    </message>
    <message>
        <source>Simple Interest</source>
        <extracomment>Menu entry: interest on a principal at a yearly rate over a number of years, not compounded.</extracomment>
        <translation>Interesse semplice</translation>
    </message>
    <message>
        <source>Compound Interest</source>
        <extracomment>Menu entry: the balance of a deposit when the interest is compounded several times a year.</extracomment>
        <translation>Interesse composto</translation>
    </message>
    <message>
        <source>Effective Rate</source>
        <extracomment>Menu entry: the effective annual rate of a nominal rate compounded several times a year.</extracomment>
        <translation>Tasso effettivo</translation>
    </message>
    <message>
        <source>Amortized Loan</source>
        <extracomment>Menu entry: the monthly payment of a loan repaid in equal instalments (an annuity loan).</extracomment>
        <translation>Prestito a rate</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <extracomment>Menu entry: what is still owed on a loan after some of its monthly payments.</extracomment>
        <translation>Debito residuo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Tallimo Help</source>
        <translation>Guida di Tallimo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>Informazioni su Tallimo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Chiudi il programma</translation>
    </message>
    <message>
        <source>Welcome to Tallimo</source>
        <translation>Benvenuti in Tallimo</translation>
    </message>
    <message>
        <source>Financial calculating by Morvane. Click on a topic to get started.</source>
        <translation>Calcoli finanziari di Morvane. Fare clic su un argomento per iniziare.</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Puts the result on the clipboard.</extracomment>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Simple Interest:</source>
        <translation>Interesse semplice:</translation>
    </message>
    <message>
        <source>Compound Interest:</source>
        <translation>Interesse composto:</translation>
    </message>
    <message>
        <source>Effective Rate:</source>
        <translation>Tasso effettivo:</translation>
    </message>
    <message>
        <source>Amortized Loan:</source>
        <translation>Prestito a rate:</translation>
    </message>
    <message>
        <source>Remaining Balance:</source>
        <translation>Debito residuo:</translation>
    </message>
    <message>
        <source>Compoundings:</source>
        <extracomment>The number of times a year that interest is compounded.</extracomment>
        <translation>Capitalizzazioni:</translation>
    </message>
    <message>
        <source>The interest charge of a loan.</source>
        <translation>Il costo degli interessi di un prestito.</translation>
    </message>
    <message>
        <source>Interest calculated on the initial principal and also on the accumulated interest of previous periods of a deposit or loan.</source>
        <translation>Interessi calcolati sul capitale iniziale e anche sugli interessi maturati nei periodi precedenti di un deposito o di un prestito.</translation>
    </message>
    <message>
        <source>Interest rate on a loan restated from the nominal interest rate as an interest rate with annual compound interest payable in obligation.</source>
        <extracomment>The effective annual rate: the nominal rate restated as a rate compounded once a year.</extracomment>
        <translation>Il tasso nominale di un prestito espresso come tasso annuo equivalente con una sola capitalizzazione annua.</translation>
    </message>
    <message>
        <source>A loan where the payments are applied first toward reducing the interest balance. Over time, a greater portion of  a payment goes toward the principal balance.</source>
        <extracomment>An annuity loan: equal payments, at first mostly interest and later mostly repayment of the principal. The English has two blanks between &quot;of&quot; and &quot;a&quot;; a translation needs none.</extracomment>
        <translation>Prestito a rate costanti, che all&apos;inizio coprono soprattutto gli interessi. Col tempo, una quota sempre maggiore di ogni rata rimborsa il capitale.</translation>
    </message>
    <message>
        <source>The amount of the principal on a home loan that has not yet been paid.</source>
        <extracomment>What is still owed on a loan (the outstanding principal).</extracomment>
        <translation>La parte del capitale di un mutuo per la casa non ancora rimborsata.</translation>
    </message>
    <message>
        <source>Number of times per year the interest rate is applied to the balance.</source>
        <translation>Numero di volte all&apos;anno in cui il tasso d&apos;interesse si applica al saldo.</translation>
    </message>
    <message>
        <source>Tallimo Help</source>
        <translation>Guida di Tallimo</translation>
    </message>
    <message>
        <source>Tallimo  Help</source>
        <extracomment>The window&apos;s title, over its banner: the product&apos;s name, two blanks and &quot;Help&quot;.</extracomment>
        <translation>Tallimo  Guida</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What assistive technology calls the &quot;X&quot; that closes the window.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <extracomment>Held down, the arrow brings the lower part of the glossary into view.</extracomment>
        <translation>Scorri verso l&apos;alto</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Scorri verso il basso</translation>
    </message>
    <message>
        <source>Follow these 3 easy steps</source>
        <translation>Segui questi 3 semplici passi</translation>
    </message>
    <message>
        <source>1. Click on a topic. 2. Enter data. 3. Click to calculate.</source>
        <translation>1. Fare clic su un argomento. 2. Inserire i dati. 3. Fare clic per calcolare.</translation>
    </message>
</context>
<context>
    <name>Invalid</name>
    <message>
        <source>Error:   Invalid Entry</source>
        <extracomment>What a failed calculation shows: the numbers typed cannot be calculated with. One short line; the three blanks after the colon are kept.</extracomment>
        <translation>Dati non validi</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A button: closes the window and empties the main window&apos;s fields.</extracomment>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>WindowDrag</name>
    <message>
        <source>Move window</source>
        <translation>Sposta la finestra</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Copyright %1 2026 Morvane. All rights reserved. Tallimo is provided as is, without warranty of any kind.</source>
        <extracomment>%1 is the copyright sign.</extracomment>
        <translation>Copyright %1 2026 Morvane. Tutti i diritti riservati. Tallimo è fornito senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>Informazioni su Tallimo</translation>
    </message>
    <message>
        <source>Tallimo logo</source>
        <translation>Logo di Tallimo</translation>
    </message>
    <message>
        <source>Financial calculating software by Morvane</source>
        <translation>Software di calcolo finanziario di Morvane</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The tool tip of the &quot;X&quot; that closes the window.</extracomment>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
