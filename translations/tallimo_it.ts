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
    <message>
        <source>Schedule…</source>
        <extracomment>Opens the window with the table behind the result (every payment, or the balance year by year), its totals and a chart. The &quot;…&quot; says that a window opens.</extracomment>
        <translation>Dettaglio…</translation>
    </message>
    <message>
        <source>How the result comes about: its table, totals and chart</source>
        <extracomment>Tool tip of the link under a result that opens the schedule window.</extracomment>
        <translation>Come si arriva al risultato: tabella, totali e grafico</translation>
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
    <name>RateChangeList</name>
    <message>
        <source>From payment</source>
        <extracomment>A change of a loan&apos;s rate, in the schedule window: &quot;From payment [61] rate [7.5] % over [ ]&quot;. The payment from which the new rate holds…</extracomment>
        <translation>Dalla rata</translation>
    </message>
    <message>
        <source>rate</source>
        <extracomment>…the new yearly rate…</extracomment>
        <translation>tasso</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>…after the rate&apos;s field…</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>…and a new term: over how many payments from that one (left empty, the payments left).</extracomment>
        <translation>in</translation>
    </message>
    <message>
        <source>The first payment at the new rate; the first to come when left empty</source>
        <translation>La prima rata al nuovo tasso; se vuota, la prima a venire</translation>
    </message>
    <message>
        <source>The yearly rate in per cent from that payment on: the lender works out a new payment for it</source>
        <translation>Il tasso annuo in percentuale da quella rata: il finanziatore calcola una nuova rata</translation>
    </message>
    <message>
        <source>A new term: so many payments from that payment on; when left empty, the payments left in the term</source>
        <translation>Una nuova durata: tante rate da quella rata; se vuota, le rate rimaste della durata</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>Button beside a rate change: removes it from the list.</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>Remove this rate change</source>
        <translation>Rimuovi questo cambio di tasso</translation>
    </message>
    <message>
        <source>Remove rate change %1</source>
        <extracomment>What a screen reader calls the button that removes a rate change: %1 is its number in the list.</extracomment>
        <translation>Rimuovi il cambio di tasso %1</translation>
    </message>
    <message>
        <source>%1, rate change %2</source>
        <extracomment>An entry of a rate change as a screen reader names it and a sentence quotes it: %1 is its caption (&quot;From payment&quot;, &quot;rate&quot;, &quot;over&quot;), %2 the change&apos;s number in the list.</extracomment>
        <translation>%1, cambio di tasso %2</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>Made with Tallimo on %1</source>
        <extracomment>At the foot of each page of a schedule printed or saved as a PDF: %1 is the date it was made.</extracomment>
        <translation>Creato con Tallimo il %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>At the foot of each page of a schedule printed or saved as a PDF: the page&apos;s number and the count.</extracomment>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>ScheduleOutput</name>
    <message>
        <source>%1, with a deposit each month</source>
        <extracomment>Added to the name a savings schedule is saved under (%1) when a deposit each month is entered.</extracomment>
        <translation>%1, con un versamento mensile</translation>
    </message>
    <message>
        <source>%1, with extra payments</source>
        <extracomment>Added to the name a loan&apos;s schedule is saved under (%1) when extra payments are entered.</extracomment>
        <translation>%1, con versamenti extra</translation>
    </message>
    <message>
        <source>Loan %1 at %2 in one payment</source>
        <extracomment>The name the schedule of a loan repaid in one payment is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the amount borrowed and the yearly rate (with its &quot;%&quot;).</extracomment>
        <translation>Prestito di %1 al %2 in una rata</translation>
    </message>
    <message numerus="yes">
        <source>Loan %1 at %2 over %3 payments</source>
        <extracomment>The name a loan&apos;s schedule is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the amount borrowed, the yearly rate (with its &quot;%&quot;) and the number of monthly payments (more than one).</extracomment>
        <translation>
            <numerusform>Prestito di %1 al %2 in %3 rata</numerusform>
            <numerusform>Prestito di %1 al %2 in %3 rate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Payments of %1 at %2, %3 of %4 to come</source>
        <extracomment>The name a remaining balance&apos;s schedule is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the monthly payment, the yearly rate, the payments still to come and all the payments.</extracomment>
        <translation>
            <numerusform>Rate di %1 al %2, %3 su %4 da pagare</numerusform>
            <numerusform>Rate di %1 al %2, %3 su %4 da pagare</numerusform>
        </translation>
    </message>
    <message>
        <source>Savings %1 at %2 compounded %3 for %4</source>
        <extracomment>The name a savings schedule is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the deposit, the yearly rate, how often it is compounded (&quot;12 times a year&quot;) and for how long (&quot;10 years&quot;).</extracomment>
        <translation>Risparmio di %1 al %2 capitalizzato %3 per %4</translation>
    </message>
    <message>
        <source>Simple interest on %1 at %2 for %3</source>
        <extracomment>The name a simple-interest schedule is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the principal, the yearly rate and for how long (&quot;10 years&quot;).</extracomment>
        <translation>Interesse semplice su %1 al %2 per %3</translation>
    </message>
    <message>
        <source>Effective rate of %1 compounded %2</source>
        <extracomment>The name the table of effective rates is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the nominal rate and how often it is compounded (&quot;12 times a year&quot;).</extracomment>
        <translation>Tasso effettivo del %1 capitalizzato %2</translation>
    </message>
    <message>
        <source>Save the Schedule as a PDF</source>
        <extracomment>The title of the file dialog of &quot;Save as PDF…&quot;.</extracomment>
        <translation>Salva il dettaglio come PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <extracomment>The kind of file the dialog of &quot;Save as PDF…&quot; offers; the &quot;(*.pdf)&quot; stays as it is.</extracomment>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file there before is unchanged.</source>
        <extracomment>Said after a save that failed, when a file of the chosen name was there before.</extracomment>
        <translation>Il file che c’era resta invariato.</translation>
    </message>
    <message>
        <source>Saved as “%1” in the folder “%2”.</source>
        <extracomment>Said when &quot;Save as PDF…&quot; has saved the file: %1 is the file&apos;s name, %2 the name of its folder.</extracomment>
        <translation>Salvato come «%1» nella cartella «%2».</translation>
    </message>
    <message>
        <source>Not saved: the folder “%1” does not exist.</source>
        <extracomment>Said when &quot;Save as PDF…&quot; fails: %1 is the name of the folder chosen for the file.</extracomment>
        <translation>Non salvato: la cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>Not saved: Tallimo may not write in the folder “%1”.</source>
        <extracomment>Said when &quot;Save as PDF…&quot; fails: %1 is the name of the folder chosen for the file.</extracomment>
        <translation>Non salvato: Tallimo non ha il permesso di scrivere nella cartella «%1».</translation>
    </message>
    <message>
        <source>Not saved: the file could not be written whole (the disk may be full, or the file open in another program).</source>
        <extracomment>Said when &quot;Save as PDF…&quot; fails while writing the file.</extracomment>
        <translation>Non salvato: il file non è stato scritto per intero (disco pieno o file aperto in un altro programma?).</translation>
    </message>
    <message>
        <source>The schedule cannot be printed: Tallimo&apos;s printing module is missing.</source>
        <extracomment>Said when &quot;Print…&quot; cannot open the print dialog: a part of the installed program is missing.</extracomment>
        <translation>Il dettaglio non può essere stampato: manca il modulo di stampa di Tallimo.</translation>
    </message>
    <message>
        <source>The schedule could not be printed.</source>
        <extracomment>Said when the printer or the print to a file reports an error.</extracomment>
        <translation>Non è stato possibile stampare il dettaglio.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a loan and its rate changes</comment>
        <extracomment>A loan&apos;s name for its document and file (%1) with its rate changes (%2: &quot;7.5 % from payment 61&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ScheduleTexts</name>
    <message>
        <source>No.</source>
        <extracomment>The columns of a loan&apos;s table: the payment&apos;s number, the payment, the interest and principal parts of it and the balance of the loan left after it.</extracomment>
        <translation>N.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rata</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>loan</comment>
        <translation>Interessi</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>repaid</comment>
        <translation>Quota capitale</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>loan</comment>
        <translation>Residuo</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>The columns of a savings table: the year, the interest earned in it and the savings&apos; balance at its end.
----------
The columns of a simple-interest table: the year, the interest of that year, and the principal plus the interest to that year&apos;s end.</extracomment>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>savings</comment>
        <translation>Interessi</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>savings</comment>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Compoundings per Year</source>
        <extracomment>The columns of the table of effective rates: how many times a year the rate is compounded, and the effective annual rate that gives.</extracomment>
        <translation>Capitalizzazioni annue</translation>
    </message>
    <message>
        <source>Effective Rate</source>
        <translation>Tasso effettivo</translation>
    </message>
    <message>
        <source>continuously</source>
        <extracomment>In the column of compoundings per year: compounded continuously, without end.</extracomment>
        <translation>continua</translation>
    </message>
    <message>
        <source>%1 (entered)</source>
        <extracomment>The number of compoundings the user typed, marked among the others.</extracomment>
        <translation>%1 (inserito)</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 anno</translation>
    </message>
    <message numerus="yes">
        <source>%1 years</source>
        <extracomment>A whole number of years (more than one): %1 is the number, written in the user&apos;s number format.</extracomment>
        <translation>
            <numerusform>%1 anno</numerusform>
            <numerusform>%1 anni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 years</source>
        <comment>a fraction</comment>
        <extracomment>A number of years with a fraction, such as 2.5.</extracomment>
        <translation>%1 anni</translation>
    </message>
    <message>
        <source>once a year</source>
        <translation>una volta l&apos;anno</translation>
    </message>
    <message numerus="yes">
        <source>%1 times a year</source>
        <extracomment>How often interest is compounded: %1 is a whole number of times (more than one).</extracomment>
        <translation>
            <numerusform>%1 volta l&apos;anno</numerusform>
            <numerusform>%1 volte l&apos;anno</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 times a year</source>
        <comment>a fraction</comment>
        <extracomment>How often interest is compounded: %1 is a number with a fraction, such as 2.5.</extracomment>
        <translation>%1 volte l&apos;anno</translation>
    </message>
    <message>
        <source>Simple interest on %1 at %2 a year for %3</source>
        <translation>Interesse semplice su %1 al %2 annuo per %3</translation>
    </message>
    <message>
        <source>%1 at %2 a year, compounded %3 for %4</source>
        <translation>%1 al %2 annuo, capitalizzato %3 per %4</translation>
    </message>
    <message>
        <source>A nominal rate of %1 a year, compounded %2</source>
        <translation>Un tasso nominale del %1 annuo, capitalizzato %2</translation>
    </message>
    <message>
        <source>A loan of %1 at %2 a year, repaid in %3 monthly payments</source>
        <translation>Un prestito di %1 al %2 annuo, rimborsato in %3 rate mensili</translation>
    </message>
    <message>
        <source>Monthly payments of %1 at %2 a year: %3 of %4 made, %5 to come</source>
        <translation>Rate mensili di %1 al %2 annuo: %3 pagate su %4, %5 da pagare</translation>
    </message>
    <message>
        <source>One payment of %1, %2 of it interest.</source>
        <translation>Una rata di %1, di cui %2 di interessi.</translation>
    </message>
    <message numerus="yes">
        <source>%1 payments of %2: %3 in all, %4 of it interest.</source>
        <extracomment>The totals of a loan&apos;s table: %1 payments (more than one) of the amount %2; %3 paid in all, %4 of it interest.</extracomment>
        <translation>
            <numerusform>%1 rata di %2: %3 in tutto, di cui %4 di interessi.</numerusform>
            <numerusform>%1 rate di %2: %3 in tutto, di cui %4 di interessi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 payments of %2 (the last %3): %4 in all, %5 of it interest.</source>
        <extracomment>The totals of a loan&apos;s table: %1 payments (more than one) of the amount %2, the last one %3 (it clears the balance); %4 paid in all, %5 of it interest.</extracomment>
        <translation>
            <numerusform>%1 rata di %2 (l&apos;ultima di %3): %4 in tutto, di cui %5 di interessi.</numerusform>
            <numerusform>%1 rate di %2 (l&apos;ultima di %3): %4 in tutto, di cui %5 di interessi.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 grows to %2 in %3: %4 of interest.</source>
        <translation>%1 diventa %2 in %3: %4 di interessi.</translation>
    </message>
    <message>
        <source>%1 of interest in %2: %3 with the principal.</source>
        <translation>%1 di interessi in %2: %3 con il capitale.</translation>
    </message>
    <message>
        <source>Compounded %1 the rate comes to %2 a year; compounded once a year %3, continuously %4.</source>
        <translation>Capitalizzato %1 il tasso equivale al %2 annuo; capitalizzato una volta l&apos;anno %3, in continuo %4.</translation>
    </message>
    <message>
        <source>Made as a lender makes it: each month&apos;s interest rounded to the cent, the last payment clearing the balance.</source>
        <translation>Calcolato come fa una banca: gli interessi di ogni mese arrotondati al centesimo, l&apos;ultima rata estingue il debito residuo.</translation>
    </message>
    <message>
        <source>Each year&apos;s balance is the result for that many years, rounded to the cent.</source>
        <translation>Il saldo di ogni anno è il risultato per quel numero di anni, arrotondato al centesimo.</translation>
    </message>
    <message>
        <source>Each year&apos;s total is the principal and the interest to that year&apos;s end, rounded to the cent.</source>
        <translation>Il totale di ogni anno è il capitale più gli interessi fino alla fine di quell&apos;anno, arrotondato al centesimo.</translation>
    </message>
    <message>
        <source>The same nominal rate compounded that many times a year; the marked row is the count entered.</source>
        <translation>Lo stesso tasso nominale capitalizzato quel numero di volte l&apos;anno; la riga evidenziata è quella inserita.</translation>
    </message>
    <message>
        <source>These entries give no result, and so no schedule.</source>
        <translation>Questi dati non danno alcun risultato, quindi nessun dettaglio.</translation>
    </message>
    <message>
        <source>A schedule needs a whole number of payments from 1 to %1.</source>
        <translation>Il dettaglio richiede un numero intero di rate da 1 a %1.</translation>
    </message>
    <message>
        <source>A schedule needs the payments made as a whole number from 0 to the number of payments.</source>
        <translation>Il dettaglio richiede le rate pagate come numero intero da 0 al numero di rate.</translation>
    </message>
    <message>
        <source>Every payment has been made: there is no payment left to show.</source>
        <translation>Tutte le rate sono state pagate: non resta alcuna rata da mostrare.</translation>
    </message>
    <message>
        <source>A schedule needs an amount that is not negative.</source>
        <translation>Il dettaglio richiede un importo non negativo.</translation>
    </message>
    <message>
        <source>A schedule needs an interest rate that is not negative.</source>
        <translation>Il dettaglio richiede un tasso d&apos;interesse non negativo.</translation>
    </message>
    <message>
        <source>There is nothing to repay: the balance is %1.</source>
        <translation>Non c&apos;è nulla da rimborsare: il debito residuo è %1.</translation>
    </message>
    <message>
        <source>A schedule needs a time of more than 0 and at most %1 years.</source>
        <translation>Il dettaglio richiede una durata maggiore di 0 e al massimo di %1 anni.</translation>
    </message>
    <message>
        <source>A schedule needs more than 0 compoundings a year.</source>
        <translation>Il dettaglio richiede più di 0 capitalizzazioni annue.</translation>
    </message>
    <message>
        <source>The payment never repays the loan: it does not cover a month&apos;s interest, so the balance would not fall.</source>
        <translation>La rata non estingue mai il prestito: non copre gli interessi di un mese, quindi il debito residuo non scenderebbe.</translation>
    </message>
    <message>
        <source>The rate is too large to compare with other compounding counts.</source>
        <translation>Il tasso è troppo alto per confrontarlo con altre capitalizzazioni.</translation>
    </message>
    <message>
        <source>The amounts are too large for a schedule, which counts up to %1.</source>
        <translation>Gli importi sono troppo grandi per il dettaglio, che conta fino a %1.</translation>
    </message>
    <message>
        <source>These figures belong to the last result, %1: the entries have changed since.</source>
        <translation>Queste cifre sono dell&apos;ultimo risultato, %1: i dati sono cambiati da allora.</translation>
    </message>
    <message>
        <source>The balance, from %1 to %2 over %3, and each year&apos;s payments split into interest and principal: the interest from %4 in the first year to %5 in the last.</source>
        <translation>Il debito residuo, da %1 a %2 in %3, e le rate di ogni anno divise in interessi e quota capitale: gli interessi da %4 il primo anno a %5 l&apos;ultimo.</translation>
    </message>
    <message>
        <source>The balance year by year, from %1 to %2 over %3.</source>
        <translation>Il saldo anno per anno, da %1 a %2 in %3.</translation>
    </message>
    <message>
        <source>The principal and the interest to date year by year, from %1 to %2 over %3.</source>
        <translation>Il capitale e gli interessi maturati anno per anno, da %1 a %2 in %3.</translation>
    </message>
    <message>
        <source>The effective rate by compoundings per year, from %1 compounded once a year to %2 compounded continuously.</source>
        <translation>Il tasso effettivo per capitalizzazioni annue, dal %1 con capitalizzazione annuale al %2 con capitalizzazione continua.</translation>
    </message>
    <message>
        <source>Extra</source>
        <extracomment>The column of a loan&apos;s table with what was paid on top of each payment.</extracomment>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Deposits</source>
        <extracomment>The column of a savings table with the deposits made in each year.</extracomment>
        <translation>Versamenti</translation>
    </message>
    <message>
        <source>The balance, from %1 to %2 over %3 with the extras, over %4 as agreed, and each year&apos;s payments split into interest and principal: the interest from %5 in the first year to %6 in the last.</source>
        <extracomment>What a loan&apos;s chart shows with extra payments, for a screen reader: %3 and %4 are lengths of time.</extracomment>
        <translation>Il debito residuo, da %1 a %2 in %3 con i versamenti extra, in %4 come concordato, e le rate di ogni anno divise tra interessi e quota capitale: gli interessi da %5 il primo anno a %6 l&apos;ultimo.</translation>
    </message>
    <message>
        <source>The balance year by year with the deposits, from %1 to %2 over %3; without them %4.</source>
        <extracomment>What a savings chart shows with a deposit each month, for a screen reader.</extracomment>
        <translation>Il saldo anno per anno con i versamenti, da %1 a %2 in %3; senza di essi %4.</translation>
    </message>
    <message>
        <source>1 month</source>
        <extracomment>A number of months, fewer than twelve and more than one: %1 is the number.</extracomment>
        <translation>1 mese</translation>
    </message>
    <message numerus="yes">
        <source>%1 months</source>
        <translation>
            <numerusform>%1 mese</numerusform>
            <numerusform>%1 mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>years and months</comment>
        <extracomment>A length of time: %1 is a number of years (&quot;2 years&quot;), %2 of months (&quot;3 months&quot;).</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Paid off with payment %1, as agreed: %2 of interest, %3 less, with %4 of extras.</source>
        <extracomment>A loan with extra payments that still ends with its last payment: %1 is that payment&apos;s number, %2 the interest in all, %3 how much less than without the extras, %4 the extras paid in all.</extracomment>
        <translation>Estinto con la rata %1, come concordato: %2 di interessi, %3 in meno, con %4 di versamenti extra.</translation>
    </message>
    <message>
        <source>Paid off with payment %1 instead of %2, %3 sooner: %4 of interest, %5 less, with %6 of extras.</source>
        <extracomment>A loan with extra payments: paid off with payment %1 instead of the last as agreed, %2; %3 how much sooner (&quot;9 years&quot;), %4 the interest in all, %5 how much less, %6 the extras paid in all.</extracomment>
        <translation>Estinto con la rata %1 invece di %2, %3 prima: %4 di interessi, %5 in meno, con %6 di versamenti extra.</translation>
    </message>
    <message>
        <source>%1 and %2 of deposits grow to %3 in %4: %5 of interest; without the deposits, %6.</source>
        <extracomment>Savings with a deposit each month: %1 the principal, %2 the deposits in all, %3 the balance at the end, %4 how long, %5 the interest in all, %6 the balance without the deposits.</extracomment>
        <translation>%1 e %2 di versamenti diventano %3 in %4: %5 di interessi; senza i versamenti, %6.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>An entry&apos;s caption quoted within a sentence.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 non è un numero.</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1 non può essere negativo.</translation>
    </message>
    <message>
        <source>%1 is more than a schedule counts, %2.</source>
        <translation>%1 supera ciò che conta un dettaglio: %2.</translation>
    </message>
    <message>
        <source>%1 needs a whole payment number.</source>
        <translation>%1 richiede un numero di rata intero.</translation>
    </message>
    <message>
        <source>%1 needs one of the payments to come, %2 to %3.</source>
        <extracomment>%2 and %3 are the numbers of the first and the last payment to come.</extracomment>
        <translation>%1 richiede una delle rate a venire, da %2 a %3.</translation>
    </message>
    <message>
        <source>The one-time extra comes too late: the loan is paid off with payment %1.</source>
        <translation>Il versamento unico arriva tardi: il prestito è estinto con la rata %1.</translation>
    </message>
    <message>
        <source>%1 needs a number of years above 0.</source>
        <translation>%1 richiede un numero di anni maggiore di 0.</translation>
    </message>
    <message>
        <source>%1 needs at least a month.</source>
        <translation>%1 richiede almeno un mese.</translation>
    </message>
    <message>
        <source>The loan already ends by then, with payment %1.</source>
        <translation>Il prestito finisce già prima, con la rata %1.</translation>
    </message>
    <message>
        <source>An extra of %1 each month pays it off with payment %2.</source>
        <extracomment>The least extra each month that pays a loan off in time: %1 the amount, %2 the number of the payment that then clears the loan.</extracomment>
        <translation>%1 in più al mese: estinto con la rata %2.</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>The column of a loan&apos;s table with the yearly rate each payment is made at, when the rate changes.</extracomment>
        <translation>Tasso</translation>
    </message>
    <message>
        <source>The balance, from %1 to %2 over %3 with the rate changes, over %4 as agreed, and each year&apos;s payments split into interest and principal: the interest from %5 in the first year to %6 in the last.</source>
        <extracomment>What a loan&apos;s chart shows when the rate changes, for a screen reader: %3 and %4 are lengths of time.</extracomment>
        <translation>Il debito residuo, da %1 a %2 in %3 con i cambi di tasso, in %4 come concordato, e le rate di ogni anno divise tra interessi e quota capitale: gli interessi da %5 il primo anno a %6 l&apos;ultimo.</translation>
    </message>
    <message>
        <source>%1 needs one of the payments to come, %2 or later.</source>
        <extracomment>A rate change from a payment before the first to come: %2 is the first payment to come.</extracomment>
        <translation>%1 richiede una delle rate a venire, %2 o successiva.</translation>
    </message>
    <message>
        <source>%1 comes too late: the loan is paid off with payment %2.</source>
        <extracomment>A rate change from a payment that the loan never reaches: %2 is the payment that clears it.</extracomment>
        <translation>%1 arriva tardi: il prestito è estinto con la rata %2.</translation>
    </message>
    <message>
        <source>%1 is the payment of a rate change before it: each change needs a payment of its own.</source>
        <translation>%1 è la rata di un cambio di tasso precedente: ogni cambio richiede una rata propria.</translation>
    </message>
    <message>
        <source>%1 needs a rate above 0 %.</source>
        <translation>%1 richiede un tasso maggiore di 0 %.</translation>
    </message>
    <message>
        <source>%1 is too large a rate to work out a payment at.</source>
        <translation>%1 è un tasso troppo alto per calcolare una rata.</translation>
    </message>
    <message>
        <source>%1 is too small a rate to work out a payment at.</source>
        <translation>%1 è un tasso troppo basso per calcolare una rata.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of payments.</source>
        <translation>%1 richiede un numero intero di rate.</translation>
    </message>
    <message>
        <source>%1 needs a number of payments above 0.</source>
        <translation>%1 richiede un numero di rate maggiore di 0.</translation>
    </message>
    <message>
        <source>%1 takes the loan past %2 payments in all.</source>
        <extracomment>%2 is the most payments a schedule lists (1,200).</extracomment>
        <translation>%1 porta il prestito oltre %2 rate in tutto.</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <comment>a rate</comment>
        <extracomment>A change of a loan&apos;s rate, in a document&apos;s heading and its file&apos;s name: %1 the rate with its &quot;%&quot;, %2 the payment it holds from.</extracomment>
        <translation>%1 dalla rata %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 from payment %2 over %3 payments</source>
        <extracomment>A change of a loan&apos;s rate with a new term, in a document&apos;s heading and its file&apos;s name: %1 the rate with its &quot;%&quot;, %2 the payment it holds from, %3 the payments of the new term.</extracomment>
        <translation>
            <numerusform>%1 dalla rata %2 in %3 rata</numerusform>
            <numerusform>%1 dalla rata %2 in %3 rate</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of rate changes</comment>
        <extracomment>A list of rate changes, in a document&apos;s heading and its file&apos;s name: %1 those before, %2 the next.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <comment>a payment</comment>
        <extracomment>A new payment when the rate changes: %1 the amount, %2 the payment&apos;s number it is paid from.</extracomment>
        <translation>%1 dalla rata %2</translation>
    </message>
    <message>
        <source>Payments of %1, then %2</source>
        <extracomment>The totals of a loan whose rate changes begin with the payments: %1 the payment as agreed, %2 the new payments, each from when (&quot;$ 1,375.33 from payment 61&quot;).</extracomment>
        <translation>Rate di %1, poi %2</translation>
    </message>
    <message>
        <source>%1 of interest, %2 more than as agreed</source>
        <extracomment>%1 the interest in all, %2 how much more than with the loan as agreed.</extracomment>
        <translation>%1 di interessi, %2 in più del concordato</translation>
    </message>
    <message>
        <source>%1 of interest, %2 less than as agreed</source>
        <extracomment>%1 the interest in all, %2 how much less than with the loan as agreed.</extracomment>
        <translation>%1 di interessi, %2 in meno del concordato</translation>
    </message>
    <message>
        <source>%1 of interest, as much as agreed</source>
        <extracomment>%1 the interest in all, the same as with the loan as agreed.</extracomment>
        <translation>%1 di interessi, quanto concordato</translation>
    </message>
    <message>
        <source>%1, with %2 of extras</source>
        <extracomment>The interest of a loan (%1) with the extras paid in all (%2).</extracomment>
        <translation>%1, con %2 di versamenti extra</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 the payments (&quot;Payments of $ 1,199.10, then $ 1,375.33 from payment 61&quot;), %2 the interest.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1; paid off with payment %2, as agreed: %3.</source>
        <extracomment>%1 the payments, %2 the payment that clears the loan, %3 the interest and extras.</extracomment>
        <translation>%1; estinto con la rata %2, come concordato: %3.</translation>
    </message>
    <message>
        <source>%1; paid off with payment %2 instead of %3, %4 sooner: %5.</source>
        <extracomment>%1 the payments, %2 the payment that clears the loan, %3 the last as agreed, %4 how much sooner (&quot;9 years&quot;), %5 the interest (and extras).</extracomment>
        <translation>%1; estinto con la rata %2 invece di %3, %4 prima: %5.</translation>
    </message>
    <message>
        <source>%1; paid off with payment %2 instead of %3, %4 later: %5.</source>
        <extracomment>%1 the payments, %2 the payment that clears the loan, %3 the last as agreed, %4 how much later (&quot;5 years&quot;), %5 the interest (and extras).</extracomment>
        <translation>%1; estinto con la rata %2 invece di %3, %4 dopo: %5.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>a heading and its rate changes</comment>
        <extracomment>A document&apos;s heading (%1: &quot;A loan of $ 200,000.00 at 6 % a year, repaid in 360 monthly payments&quot;) with the loan&apos;s rate changes (%2: &quot;7.5 % from payment 61&quot;).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two new payments</comment>
        <extracomment>Two new payments: %1 the first, %2 the second.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, …, %2</source>
        <comment>the first and the last of the new payments</comment>
        <extracomment>The first (%1) and the last (%2) of more than two new payments, with others between them.</extracomment>
        <translation>%1, …, %2</translation>
    </message>
</context>
<context>
    <name>WhatIfEntries</name>
    <message>
        <source>Extra each month</source>
        <extracomment>What-if entries under a loan&apos;s schedule: an amount paid on top of every monthly payment…</extracomment>
        <translation>Extra al mese</translation>
    </message>
    <message>
        <source>from payment</source>
        <extracomment>…from the payment with the number typed after these words on.</extracomment>
        <translation>dalla rata</translation>
    </message>
    <message>
        <source>One-time extra</source>
        <extracomment>An amount paid on top of one payment…</extracomment>
        <translation>Versamento unico</translation>
    </message>
    <message>
        <source>with payment</source>
        <extracomment>…with the payment whose number is typed after these words.</extracomment>
        <translation>con la rata</translation>
    </message>
    <message>
        <source>Paid off within</source>
        <extracomment>The years within which the loan is to be paid off; &quot;years&quot; follows the field.</extracomment>
        <translation>Estinto in</translation>
    </message>
    <message>
        <source>Deposit each month</source>
        <extracomment>Savings: an amount deposited at the end of every month.</extracomment>
        <translation>Versamento mensile</translation>
    </message>
    <message>
        <source>An amount paid on top of every payment, to the principal; the loan ends sooner</source>
        <translation>Un importo versato in più a ogni rata, sul capitale; il prestito finisce prima</translation>
    </message>
    <message>
        <source>The first payment with the extra; the first to come when left empty</source>
        <translation>La prima rata con l&apos;extra; vuoto, la prossima</translation>
    </message>
    <message>
        <source>An amount paid once on top of a payment, to the principal</source>
        <translation>Un importo versato una volta in più a una rata, sul capitale</translation>
    </message>
    <message>
        <source>The payment the one-time extra comes with; the first to come when left empty</source>
        <translation>La rata del versamento unico; vuoto, la prossima</translation>
    </message>
    <message>
        <source>The least extra each month that pays the loan off within these years</source>
        <translation>Il minimo extra mensile che estingue il prestito in questi anni</translation>
    </message>
    <message>
        <source>An amount deposited at the end of every month, growing with the savings</source>
        <translation>Un importo versato alla fine di ogni mese, che cresce con il risparmio</translation>
    </message>
    <message>
        <source>years</source>
        <extracomment>After the field of years to pay a loan off within. A word whose first letter reaches left of its place (the hook of a j) may start with a thin space (U+2009), so that the letter is not cut.</extracomment>
        <translation>anni</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Button: takes the extra each month that pays the loan off in time into the entries above.</extracomment>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Pay this extra each month, from the first payment to come</source>
        <translation>Versare questo extra ogni mese, dalla prossima rata</translation>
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
<context>
    <name>frmSchedule</name>
    <message>
        <source>Tallimo Schedule</source>
        <extracomment>The window&apos;s title: the product&apos;s name and the table behind a result (every payment of a loan, or savings year by year).</extracomment>
        <translation>Tallimo – Dettaglio</translation>
    </message>
    <message>
        <source>Schedule</source>
        <extracomment>What assistive technology calls the table: every payment of a loan, or savings year by year.</extracomment>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>Chart</source>
        <extracomment>What assistive technology calls the chart beside the table.</extracomment>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button: puts the whole table on the clipboard.</extracomment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy the whole table, to paste into a spreadsheet</source>
        <translation>Copia l&apos;intera tabella, da incollare in un foglio di calcolo</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the window.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Balance at each year&apos;s end</source>
        <comment>loan</comment>
        <extracomment>A loan&apos;s chart: what is still owed at the end of each year.</extracomment>
        <translation>Debito residuo a fine anno</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>loan</comment>
        <translation>Debito residuo</translation>
    </message>
    <message>
        <source>Each year&apos;s payments</source>
        <extracomment>A loan&apos;s chart: each year&apos;s payments, split into the part that repays the loan and the interest.</extracomment>
        <translation>Rate di ogni anno</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>repaid</comment>
        <translation>Quota capitale</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>loan</comment>
        <translation>Interessi</translation>
    </message>
    <message>
        <source>Balance at each year&apos;s end</source>
        <comment>savings</comment>
        <extracomment>A savings chart: the deposit with its interest at the end of each year.</extracomment>
        <translation>Saldo a fine anno</translation>
    </message>
    <message>
        <source>Total at each year&apos;s end</source>
        <extracomment>A simple-interest chart: the principal and the interest to date at the end of each year.</extracomment>
        <translation>Totale a fine anno</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>deposit</comment>
        <extracomment>The parts of a savings chart: the deposit, and the interest earned on it.</extracomment>
        <translation>Capitale</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>savings</comment>
        <translation>Interessi</translation>
    </message>
    <message>
        <source>Effective Rate</source>
        <translation>Tasso effettivo</translation>
    </message>
    <message>
        <source>∞</source>
        <extracomment>Under the bar of the continuously compounded rate, where the others have their number of compoundings per year: the sign of infinity.</extracomment>
        <translation>∞</translation>
    </message>
    <message>
        <source>Effective rate by compoundings</source>
        <extracomment>The chart of the effective rate of one nominal rate, compounded 1, 2, 4, 12, 52 and 365 times a year and continuously.</extracomment>
        <translation>Tasso effettivo e capitalizzazioni</translation>
    </message>
    <message>
        <source>As agreed</source>
        <extracomment>In a loan&apos;s chart with extra payments or rate changes: the balance of the loan as agreed.</extracomment>
        <translation>Come concordato</translation>
    </message>
    <message>
        <source>Deposits</source>
        <extracomment>A part of a savings chart: the deposits made each month, to date.</extracomment>
        <translation>Versamenti</translation>
    </message>
    <message>
        <source>Without deposits</source>
        <extracomment>In a savings chart with deposits: the balance without them.</extracomment>
        <translation>Senza versamenti</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <extracomment>Button: asks where to save the schedule as a PDF document (the title, totals, chart and every row).</extracomment>
        <translation>Salva come PDF…</translation>
    </message>
    <message>
        <source>Save the schedule as a PDF document, with its chart and every row</source>
        <translation>Salva il dettaglio come documento PDF, con il grafico e tutte le righe</translation>
    </message>
    <message>
        <source>Print…</source>
        <extracomment>Button: opens the print dialog to print the schedule.</extracomment>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Print the schedule, with its chart and every row</source>
        <translation>Stampa il dettaglio, con il grafico e tutte le righe</translation>
    </message>
</context>
</TS>
