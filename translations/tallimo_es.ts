<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Form1</name>
    <message>
        <source>Click to calculate</source>
        <extracomment>Shown in the result field until it is clicked; it must fit the field on one line.</extracomment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Principal</source>
        <extracomment>The amount a loan or deposit starts from (the capital).</extracomment>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest Rate %</source>
        <extracomment>The yearly (nominal) interest rate, typed as a percentage.</extracomment>
        <translation>Tipo de interés %</translation>
    </message>
    <message>
        <source>Time in Years</source>
        <extracomment>The term, in years.</extracomment>
        <translation>Plazo en años</translation>
    </message>
    <message>
        <source>Interest   =</source>
        <extracomment>The result of simple interest: the interest earned or charged (an amount of money).</extracomment>
        <translation>Intereses   =</translation>
    </message>
    <message>
        <source>Compoundings per Year</source>
        <extracomment>How many times a year the interest is added to the balance.</extracomment>
        <translation>Capitalizaciones al año</translation>
    </message>
    <message>
        <source>Balance   =</source>
        <extracomment>The result of compound interest: a deposit&apos;s final balance, principal and interest together (not what is owed on a loan).</extracomment>
        <translation>Capital final   =</translation>
    </message>
    <message>
        <source>Total Compoundings</source>
        <extracomment>How many times a year the nominal rate is compounded.</extracomment>
        <translation>Capitalizaciones al año</translation>
    </message>
    <message>
        <source>Effective Rate   =</source>
        <extracomment>The result: the effective annual rate (annual percentage yield), a rate.</extracomment>
        <translation>TAE   =</translation>
    </message>
    <message>
        <source>Amount Borrowed</source>
        <extracomment>The amount of the loan.</extracomment>
        <translation>Importe del préstamo</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <extracomment>The number of monthly payments of the loan.</extracomment>
        <translation>Número de cuotas</translation>
    </message>
    <message>
        <source>Loan Payment   =</source>
        <extracomment>The result: the monthly payment (instalment) of the loan, interest and repayment together.</extracomment>
        <translation>Cuota mensual   =</translation>
    </message>
    <message>
        <source>Monthly Payment Amount</source>
        <extracomment>The loan&apos;s monthly payment (instalment).</extracomment>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Number of Payments Made</source>
        <extracomment>How many of the monthly payments have been made so far.</extracomment>
        <translation>Cuotas ya pagadas</translation>
    </message>
    <message>
        <source>Remaining Balance   =</source>
        <extracomment>The result: what is still owed on the loan (the outstanding principal).</extracomment>
        <translation>Capital pendiente   =</translation>
    </message>
    <message>
        <source>Simple Interest</source>
        <extracomment>Menu entry: interest on a principal at a yearly rate over a number of years, not compounded.</extracomment>
        <translation>Interés simple</translation>
    </message>
    <message>
        <source>Compound Interest</source>
        <extracomment>Menu entry: the balance of a deposit when the interest is compounded several times a year.</extracomment>
        <translation>Interés compuesto</translation>
    </message>
    <message>
        <source>Effective Rate</source>
        <extracomment>Menu entry: the effective annual rate of a nominal rate compounded several times a year.</extracomment>
        <translation>TAE</translation>
    </message>
    <message>
        <source>Amortized Loan</source>
        <extracomment>Menu entry: the monthly payment of a loan repaid in equal instalments (an annuity loan).</extracomment>
        <translation>Préstamo a plazos</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <extracomment>Menu entry: what is still owed on a loan after some of its monthly payments.</extracomment>
        <translation>Capital pendiente</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Tallimo Help</source>
        <translation>Ayuda de Tallimo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>Acerca de Tallimo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>Welcome to Tallimo</source>
        <translation>Bienvenido a Tallimo</translation>
    </message>
    <message>
        <source>Financial calculating by Morvane. Click on a topic to get started.</source>
        <translation>Cálculo financiero de Morvane. Haga clic en un tema para empezar.</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Puts the result on the clipboard.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <extracomment>Opens the window with the table behind the result (every payment, or the balance year by year), its totals and a chart. The &quot;…&quot; says that a window opens.</extracomment>
        <translation>Desglose…</translation>
    </message>
    <message>
        <source>How the result comes about: its table, totals and chart</source>
        <extracomment>Tool tip of the link under a result that opens the schedule window.</extracomment>
        <translation>Cómo se obtiene el resultado: tabla, totales y gráfico</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Simple Interest:</source>
        <translation>Interés simple:</translation>
    </message>
    <message>
        <source>Compound Interest:</source>
        <translation>Interés compuesto:</translation>
    </message>
    <message>
        <source>Effective Rate:</source>
        <translation>TAE:</translation>
    </message>
    <message>
        <source>Amortized Loan:</source>
        <translation>Préstamo a plazos:</translation>
    </message>
    <message>
        <source>Remaining Balance:</source>
        <translation>Capital pendiente:</translation>
    </message>
    <message>
        <source>Compoundings:</source>
        <extracomment>The number of times a year that interest is compounded.</extracomment>
        <translation>Capitalizaciones:</translation>
    </message>
    <message>
        <source>The interest charge of a loan.</source>
        <translation>El coste en intereses de un préstamo.</translation>
    </message>
    <message>
        <source>Interest calculated on the initial principal and also on the accumulated interest of previous periods of a deposit or loan.</source>
        <translation>Intereses calculados sobre el capital inicial y también sobre los intereses acumulados en periodos anteriores de un depósito o préstamo.</translation>
    </message>
    <message>
        <source>Interest rate on a loan restated from the nominal interest rate as an interest rate with annual compound interest payable in obligation.</source>
        <extracomment>The effective annual rate: the nominal rate restated as a rate compounded once a year.</extracomment>
        <translation>Tasa anual equivalente: el tipo nominal de un préstamo expresado como un tipo con una sola capitalización al año.</translation>
    </message>
    <message>
        <source>A loan where the payments are applied first toward reducing the interest balance. Over time, a greater portion of  a payment goes toward the principal balance.</source>
        <extracomment>An annuity loan: equal payments, at first mostly interest and later mostly repayment of the principal. The English has two blanks between &quot;of&quot; and &quot;a&quot;; a translation needs none.</extracomment>
        <translation>Préstamo de cuotas iguales que al principio pagan sobre todo intereses. Con el tiempo, una parte mayor de cada cuota amortiza el capital.</translation>
    </message>
    <message>
        <source>The amount of the principal on a home loan that has not yet been paid.</source>
        <extracomment>What is still owed on a loan (the outstanding principal).</extracomment>
        <translation>La parte del capital de un préstamo hipotecario que aún no se ha devuelto.</translation>
    </message>
    <message>
        <source>Number of times per year the interest rate is applied to the balance.</source>
        <translation>Número de veces al año que el tipo de interés se aplica al saldo.</translation>
    </message>
    <message>
        <source>Tallimo Help</source>
        <translation>Ayuda de Tallimo</translation>
    </message>
    <message>
        <source>Tallimo  Help</source>
        <extracomment>The window&apos;s title, over its banner: the product&apos;s name, two blanks and &quot;Help&quot;.</extracomment>
        <translation>Tallimo  Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What assistive technology calls the &quot;X&quot; that closes the window.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <extracomment>Held down, the arrow brings the lower part of the glossary into view.</extracomment>
        <translation>Desplazar hacia arriba</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Desplazar hacia abajo</translation>
    </message>
    <message>
        <source>Follow these 3 easy steps</source>
        <translation>Siga estos 3 sencillos pasos</translation>
    </message>
    <message>
        <source>1. Click on a topic. 2. Enter data. 3. Click to calculate.</source>
        <translation>1. Haga clic en un tema. 2. Introduzca los datos. 3. Haga clic para calcular.</translation>
    </message>
</context>
<context>
    <name>Invalid</name>
    <message>
        <source>Error:   Invalid Entry</source>
        <extracomment>What a failed calculation shows: the numbers typed cannot be calculated with. One short line; the three blanks after the colon are kept.</extracomment>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A button: closes the window and empties the main window&apos;s fields.</extracomment>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>RateChangeList</name>
    <message>
        <source>From payment</source>
        <extracomment>A change of a loan&apos;s rate, in the schedule window: &quot;From payment [61] rate [7.5] % over [ ]&quot;. The payment from which the new rate holds…</extracomment>
        <translation>Desde la cuota</translation>
    </message>
    <message>
        <source>rate</source>
        <extracomment>…the new yearly rate…</extracomment>
        <translation>tipo</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>…after the rate&apos;s field…</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>…and a new term: over how many payments from that one (left empty, the payments left).</extracomment>
        <translation>en</translation>
    </message>
    <message>
        <source>The first payment at the new rate; the first to come when left empty</source>
        <translation>La primera cuota al nuevo tipo; si se deja vacía, la primera por venir</translation>
    </message>
    <message>
        <source>The yearly rate in per cent from that payment on: the lender works out a new payment for it</source>
        <translation>El tipo anual en porcentaje desde esa cuota: el prestamista calcula una cuota nueva</translation>
    </message>
    <message>
        <source>A new term: so many payments from that payment on; when left empty, the payments left in the term</source>
        <translation>Un plazo nuevo: tantas cuotas desde esa cuota; si se deja vacío, las cuotas que quedan del plazo</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>Button beside a rate change: removes it from the list.</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>Remove this rate change</source>
        <translation>Quitar este cambio de tipo</translation>
    </message>
    <message>
        <source>Remove rate change %1</source>
        <extracomment>What a screen reader calls the button that removes a rate change: %1 is its number in the list.</extracomment>
        <translation>Quitar el cambio de tipo %1</translation>
    </message>
    <message>
        <source>%1, rate change %2</source>
        <extracomment>An entry of a rate change as a screen reader names it and a sentence quotes it: %1 is its caption (&quot;From payment&quot;, &quot;rate&quot;, &quot;over&quot;), %2 the change&apos;s number in the list.</extracomment>
        <translation>%1, cambio de tipo %2</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>Made with Tallimo on %1</source>
        <extracomment>At the foot of each page of a schedule printed or saved as a PDF: %1 is the date it was made.</extracomment>
        <translation>Hecho con Tallimo el %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>At the foot of each page of a schedule printed or saved as a PDF: the page&apos;s number and the count.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>ScheduleOutput</name>
    <message>
        <source>%1, with a deposit each month</source>
        <extracomment>Added to the name a savings schedule is saved under (%1) when a deposit each month is entered.</extracomment>
        <translation>%1, con un depósito mensual</translation>
    </message>
    <message>
        <source>%1, with extra payments</source>
        <extracomment>Added to the name a loan&apos;s schedule is saved under (%1) when extra payments are entered.</extracomment>
        <translation>%1, con pagos extra</translation>
    </message>
    <message>
        <source>Loan %1 at %2 in one payment</source>
        <extracomment>The name the schedule of a loan repaid in one payment is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the amount borrowed and the yearly rate (with its &quot;%&quot;).</extracomment>
        <translation>Préstamo de %1 al %2 en un pago</translation>
    </message>
    <message numerus="yes">
        <source>Loan %1 at %2 over %3 payments</source>
        <extracomment>The name a loan&apos;s schedule is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the amount borrowed, the yearly rate (with its &quot;%&quot;) and the number of monthly payments (more than one).</extracomment>
        <translation>
            <numerusform>Préstamo de %1 al %2 en %3 pago</numerusform>
            <numerusform>Préstamo de %1 al %2 en %3 pagos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Payments of %1 at %2, %3 of %4 to come</source>
        <extracomment>The name a remaining balance&apos;s schedule is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the monthly payment, the yearly rate, the payments still to come and all the payments.</extracomment>
        <translation>
            <numerusform>Cuotas de %1 al %2, %3 de %4 pendiente</numerusform>
            <numerusform>Cuotas de %1 al %2, %3 de %4 pendientes</numerusform>
        </translation>
    </message>
    <message>
        <source>Savings %1 at %2 compounded %3 for %4</source>
        <extracomment>The name a savings schedule is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the deposit, the yearly rate, how often it is compounded (&quot;12 times a year&quot;) and for how long (&quot;10 years&quot;).</extracomment>
        <translation>Ahorro de %1 al %2 capitalizado %3 durante %4</translation>
    </message>
    <message>
        <source>Simple interest on %1 at %2 for %3</source>
        <extracomment>The name a simple-interest schedule is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the principal, the yearly rate and for how long (&quot;10 years&quot;).</extracomment>
        <translation>Interés simple sobre %1 al %2 durante %3</translation>
    </message>
    <message>
        <source>Effective rate of %1 compounded %2</source>
        <extracomment>The name the table of effective rates is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the nominal rate and how often it is compounded (&quot;12 times a year&quot;).</extracomment>
        <translation>TAE del %1 capitalizado %2</translation>
    </message>
    <message>
        <source>Save the Schedule as a PDF</source>
        <extracomment>The title of the file dialog of &quot;Save as PDF…&quot;.</extracomment>
        <translation>Guardar el desglose como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <extracomment>The kind of file the dialog of &quot;Save as PDF…&quot; offers; the &quot;(*.pdf)&quot; stays as it is.</extracomment>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file there before is unchanged.</source>
        <extracomment>Said after a save that failed, when a file of the chosen name was there before.</extracomment>
        <translation>El archivo que había sigue igual.</translation>
    </message>
    <message>
        <source>Saved as “%1” in the folder “%2”.</source>
        <extracomment>Said when &quot;Save as PDF…&quot; has saved the file: %1 is the file&apos;s name, %2 the name of its folder.</extracomment>
        <translation>Guardado como «%1» en la carpeta «%2».</translation>
    </message>
    <message>
        <source>Not saved: the folder “%1” does not exist.</source>
        <extracomment>Said when &quot;Save as PDF…&quot; fails: %1 is the name of the folder chosen for the file.</extracomment>
        <translation>No se ha guardado: la carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>Not saved: Tallimo may not write in the folder “%1”.</source>
        <extracomment>Said when &quot;Save as PDF…&quot; fails: %1 is the name of the folder chosen for the file.</extracomment>
        <translation>No se ha guardado: Tallimo no tiene permiso para escribir en la carpeta «%1».</translation>
    </message>
    <message>
        <source>Not saved: the file could not be written whole (the disk may be full, or the file open in another program).</source>
        <extracomment>Said when &quot;Save as PDF…&quot; fails while writing the file.</extracomment>
        <translation>No se ha guardado: el archivo no se pudo escribir entero (¿disco lleno o archivo abierto en otro programa?).</translation>
    </message>
    <message>
        <source>The schedule cannot be printed: Tallimo&apos;s printing module is missing.</source>
        <extracomment>Said when &quot;Print…&quot; cannot open the print dialog: a part of the installed program is missing.</extracomment>
        <translation>No se puede imprimir el desglose: falta el módulo de impresión de Tallimo.</translation>
    </message>
    <message>
        <source>The schedule could not be printed.</source>
        <extracomment>Said when the printer or the print to a file reports an error.</extracomment>
        <translation>No se ha podido imprimir el desglose.</translation>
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
        <translation>N.º</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>loan</comment>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>repaid</comment>
        <translation>Amortización</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>loan</comment>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>The columns of a savings table: the year, the interest earned in it and the savings&apos; balance at its end.
----------
The columns of a simple-interest table: the year, the interest of that year, and the principal plus the interest to that year&apos;s end.</extracomment>
        <translation>Año</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>savings</comment>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>savings</comment>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Compoundings per Year</source>
        <extracomment>The columns of the table of effective rates: how many times a year the rate is compounded, and the effective annual rate that gives.</extracomment>
        <translation>Capitalizaciones al año</translation>
    </message>
    <message>
        <source>Effective Rate</source>
        <translation>TAE</translation>
    </message>
    <message>
        <source>continuously</source>
        <extracomment>In the column of compoundings per year: compounded continuously, without end.</extracomment>
        <translation>en continuo</translation>
    </message>
    <message>
        <source>%1 (entered)</source>
        <extracomment>The number of compoundings the user typed, marked among the others.</extracomment>
        <translation>%1 (introducido)</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message numerus="yes">
        <source>%1 years</source>
        <extracomment>A whole number of years (more than one): %1 is the number, written in the user&apos;s number format.</extracomment>
        <translation>
            <numerusform>%1 año</numerusform>
            <numerusform>%1 años</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 years</source>
        <comment>a fraction</comment>
        <extracomment>A number of years with a fraction, such as 2.5.</extracomment>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>once a year</source>
        <translation>una vez al año</translation>
    </message>
    <message numerus="yes">
        <source>%1 times a year</source>
        <extracomment>How often interest is compounded: %1 is a whole number of times (more than one).</extracomment>
        <translation>
            <numerusform>%1 vez al año</numerusform>
            <numerusform>%1 veces al año</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 times a year</source>
        <comment>a fraction</comment>
        <extracomment>How often interest is compounded: %1 is a number with a fraction, such as 2.5.</extracomment>
        <translation>%1 veces al año</translation>
    </message>
    <message>
        <source>Simple interest on %1 at %2 a year for %3</source>
        <translation>Interés simple sobre %1 al %2 anual durante %3</translation>
    </message>
    <message>
        <source>%1 at %2 a year, compounded %3 for %4</source>
        <translation>%1 al %2 anual, capitalizado %3 durante %4</translation>
    </message>
    <message>
        <source>A nominal rate of %1 a year, compounded %2</source>
        <translation>Un tipo nominal del %1 anual, capitalizado %2</translation>
    </message>
    <message>
        <source>A loan of %1 at %2 a year, repaid in %3 monthly payments</source>
        <translation>Un préstamo de %1 al %2 anual, devuelto en %3 cuotas mensuales</translation>
    </message>
    <message>
        <source>Monthly payments of %1 at %2 a year: %3 of %4 made, %5 to come</source>
        <translation>Cuotas mensuales de %1 al %2 anual: %3 de %4 pagadas, %5 pendientes</translation>
    </message>
    <message>
        <source>One payment of %1, %2 of it interest.</source>
        <translation>Una cuota de %1, de la que %2 son intereses.</translation>
    </message>
    <message numerus="yes">
        <source>%1 payments of %2: %3 in all, %4 of it interest.</source>
        <extracomment>The totals of a loan&apos;s table: %1 payments (more than one) of the amount %2; %3 paid in all, %4 of it interest.</extracomment>
        <translation>
            <numerusform>%1 cuota de %2: %3 en total, de ello %4 de intereses.</numerusform>
            <numerusform>%1 cuotas de %2: %3 en total, de ello %4 de intereses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 payments of %2 (the last %3): %4 in all, %5 of it interest.</source>
        <extracomment>The totals of a loan&apos;s table: %1 payments (more than one) of the amount %2, the last one %3 (it clears the balance); %4 paid in all, %5 of it interest.</extracomment>
        <translation>
            <numerusform>%1 cuota de %2 (la última de %3): %4 en total, de ello %5 de intereses.</numerusform>
            <numerusform>%1 cuotas de %2 (la última de %3): %4 en total, de ello %5 de intereses.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 grows to %2 in %3: %4 of interest.</source>
        <translation>%1 crece hasta %2 en %3: %4 de intereses.</translation>
    </message>
    <message>
        <source>%1 of interest in %2: %3 with the principal.</source>
        <translation>%1 de intereses en %2: %3 con el capital.</translation>
    </message>
    <message>
        <source>Compounded %1 the rate comes to %2 a year; compounded once a year %3, continuously %4.</source>
        <translation>Capitalizado %1, el tipo equivale al %2 anual; capitalizado una vez al año, %3; en continuo, %4.</translation>
    </message>
    <message>
        <source>Made as a lender makes it: each month&apos;s interest rounded to the cent, the last payment clearing the balance.</source>
        <translation>Calculado como lo hace un banco: los intereses de cada mes redondeados al céntimo y la última cuota salda el capital pendiente.</translation>
    </message>
    <message>
        <source>Each year&apos;s balance is the result for that many years, rounded to the cent.</source>
        <translation>El saldo de cada año es el resultado para ese número de años, redondeado al céntimo.</translation>
    </message>
    <message>
        <source>Each year&apos;s total is the principal and the interest to that year&apos;s end, rounded to the cent.</source>
        <translation>El total de cada año es el capital más los intereses hasta el final de ese año, redondeado al céntimo.</translation>
    </message>
    <message>
        <source>The same nominal rate compounded that many times a year; the marked row is the count entered.</source>
        <translation>El mismo tipo nominal capitalizado ese número de veces al año; la fila marcada es la introducida.</translation>
    </message>
    <message>
        <source>These entries give no result, and so no schedule.</source>
        <translation>Estos datos no dan ningún resultado, así que tampoco un desglose.</translation>
    </message>
    <message>
        <source>A schedule needs a whole number of payments from 1 to %1.</source>
        <translation>El desglose necesita un número entero de cuotas de 1 a %1.</translation>
    </message>
    <message>
        <source>A schedule needs the payments made as a whole number from 0 to the number of payments.</source>
        <translation>El desglose necesita las cuotas pagadas como número entero de 0 al número de cuotas.</translation>
    </message>
    <message>
        <source>Every payment has been made: there is no payment left to show.</source>
        <translation>Todas las cuotas están pagadas: no queda ninguna que mostrar.</translation>
    </message>
    <message>
        <source>A schedule needs an amount that is not negative.</source>
        <translation>El desglose necesita un importe que no sea negativo.</translation>
    </message>
    <message>
        <source>A schedule needs an interest rate that is not negative.</source>
        <translation>El desglose necesita un tipo de interés que no sea negativo.</translation>
    </message>
    <message>
        <source>There is nothing to repay: the balance is %1.</source>
        <translation>No hay nada que devolver: el capital pendiente es %1.</translation>
    </message>
    <message>
        <source>A schedule needs a time of more than 0 and at most %1 years.</source>
        <translation>El desglose necesita un plazo de más de 0 y como máximo %1 años.</translation>
    </message>
    <message>
        <source>A schedule needs more than 0 compoundings a year.</source>
        <translation>El desglose necesita más de 0 capitalizaciones al año.</translation>
    </message>
    <message>
        <source>The payment never repays the loan: it does not cover a month&apos;s interest, so the balance would not fall.</source>
        <translation>La cuota nunca devuelve el préstamo: no cubre los intereses de un mes, así que el capital pendiente no bajaría.</translation>
    </message>
    <message>
        <source>The rate is too large to compare with other compounding counts.</source>
        <translation>El tipo es demasiado alto para compararlo con otras capitalizaciones.</translation>
    </message>
    <message>
        <source>The amounts are too large for a schedule, which counts up to %1.</source>
        <translation>Los importes son demasiado grandes para el desglose, que cuenta hasta %1.</translation>
    </message>
    <message>
        <source>These figures belong to the last result, %1: the entries have changed since.</source>
        <translation>Estas cifras son del último resultado, %1: los datos han cambiado desde entonces.</translation>
    </message>
    <message>
        <source>The balance, from %1 to %2 over %3, and each year&apos;s payments split into interest and principal: the interest from %4 in the first year to %5 in the last.</source>
        <translation>El capital pendiente, de %1 a %2 en %3, y las cuotas de cada año divididas en intereses y amortización: los intereses, de %4 el primer año a %5 el último.</translation>
    </message>
    <message>
        <source>The balance year by year, from %1 to %2 over %3.</source>
        <translation>El saldo año por año, de %1 a %2 en %3.</translation>
    </message>
    <message>
        <source>The principal and the interest to date year by year, from %1 to %2 over %3.</source>
        <translation>El capital y los intereses acumulados año por año, de %1 a %2 en %3.</translation>
    </message>
    <message>
        <source>The effective rate by compoundings per year, from %1 compounded once a year to %2 compounded continuously.</source>
        <translation>La TAE según las capitalizaciones al año, del %1 capitalizando una vez al año al %2 capitalizando en continuo.</translation>
    </message>
    <message>
        <source>Extra</source>
        <extracomment>The column of a loan&apos;s table with what was paid on top of each payment.</extracomment>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Deposits</source>
        <extracomment>The column of a savings table with the deposits made in each year.</extracomment>
        <translation>Aportaciones</translation>
    </message>
    <message>
        <source>The balance, from %1 to %2 over %3 with the extras, over %4 as agreed, and each year&apos;s payments split into interest and principal: the interest from %5 in the first year to %6 in the last.</source>
        <extracomment>What a loan&apos;s chart shows with extra payments, for a screen reader: %3 and %4 are lengths of time.</extracomment>
        <translation>El pendiente, de %1 a %2 en %3 con los pagos extra, en %4 según lo acordado, y las cuotas de cada año repartidas entre intereses y amortización: los intereses de %5 el primer año a %6 el último.</translation>
    </message>
    <message>
        <source>The balance year by year with the deposits, from %1 to %2 over %3; without them %4.</source>
        <extracomment>What a savings chart shows with a deposit each month, for a screen reader.</extracomment>
        <translation>El saldo año a año con las aportaciones, de %1 a %2 en %3; sin ellas %4.</translation>
    </message>
    <message>
        <source>1 month</source>
        <extracomment>A number of months, fewer than twelve and more than one: %1 is the number.</extracomment>
        <translation>1 mes</translation>
    </message>
    <message numerus="yes">
        <source>%1 months</source>
        <translation>
            <numerusform>%1 mes</numerusform>
            <numerusform>%1 meses</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>years and months</comment>
        <extracomment>A length of time: %1 is a number of years (&quot;2 years&quot;), %2 of months (&quot;3 months&quot;).</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Paid off with payment %1, as agreed: %2 of interest, %3 less, with %4 of extras.</source>
        <extracomment>A loan with extra payments that still ends with its last payment: %1 is that payment&apos;s number, %2 the interest in all, %3 how much less than without the extras, %4 the extras paid in all.</extracomment>
        <translation>Pagado con la cuota %1, según lo acordado: %2 de intereses, %3 menos, con %4 de pagos extra.</translation>
    </message>
    <message>
        <source>Paid off with payment %1 instead of %2, %3 sooner: %4 of interest, %5 less, with %6 of extras.</source>
        <extracomment>A loan with extra payments: paid off with payment %1 instead of the last as agreed, %2; %3 how much sooner (&quot;9 years&quot;), %4 the interest in all, %5 how much less, %6 the extras paid in all.</extracomment>
        <translation>Pagado con la cuota %1 en vez de %2, %3 antes: %4 de intereses, %5 menos, con %6 de pagos extra.</translation>
    </message>
    <message>
        <source>%1 and %2 of deposits grow to %3 in %4: %5 of interest; without the deposits, %6.</source>
        <extracomment>Savings with a deposit each month: %1 the principal, %2 the deposits in all, %3 the balance at the end, %4 how long, %5 the interest in all, %6 the balance without the deposits.</extracomment>
        <translation>%1 y %2 de aportaciones llegan a %3 en %4: %5 de intereses; sin las aportaciones, %6.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>An entry&apos;s caption quoted within a sentence.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 no es un número.</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1 no puede ser negativo.</translation>
    </message>
    <message>
        <source>%1 is more than a schedule counts, %2.</source>
        <translation>%1 supera lo que cuenta un desglose: %2.</translation>
    </message>
    <message>
        <source>%1 needs a whole payment number.</source>
        <translation>%1 necesita un número de cuota entero.</translation>
    </message>
    <message>
        <source>%1 needs one of the payments to come, %2 to %3.</source>
        <extracomment>%2 and %3 are the numbers of the first and the last payment to come.</extracomment>
        <translation>%1 necesita una de las cuotas por venir, de %2 a %3.</translation>
    </message>
    <message>
        <source>The one-time extra comes too late: the loan is paid off with payment %1.</source>
        <translation>El pago extra único llega tarde: el préstamo queda pagado con la cuota %1.</translation>
    </message>
    <message>
        <source>%1 needs a number of years above 0.</source>
        <translation>%1 necesita un número de años mayor que 0.</translation>
    </message>
    <message>
        <source>%1 needs at least a month.</source>
        <translation>%1 necesita al menos un mes.</translation>
    </message>
    <message>
        <source>The loan already ends by then, with payment %1.</source>
        <translation>El préstamo ya termina antes, con la cuota %1.</translation>
    </message>
    <message>
        <source>An extra of %1 each month pays it off with payment %2.</source>
        <extracomment>The least extra each month that pays a loan off in time: %1 the amount, %2 the number of the payment that then clears the loan.</extracomment>
        <translation>%1 más al mes: pagado con la cuota %2.</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>The column of a loan&apos;s table with the yearly rate each payment is made at, when the rate changes.</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>The balance, from %1 to %2 over %3 with the rate changes, over %4 as agreed, and each year&apos;s payments split into interest and principal: the interest from %5 in the first year to %6 in the last.</source>
        <extracomment>What a loan&apos;s chart shows when the rate changes, for a screen reader: %3 and %4 are lengths of time.</extracomment>
        <translation>El pendiente, de %1 a %2 en %3 con los cambios de tipo, en %4 según lo acordado, y las cuotas de cada año repartidas entre intereses y amortización: los intereses de %5 el primer año a %6 el último.</translation>
    </message>
    <message>
        <source>%1 needs one of the payments to come, %2 or later.</source>
        <extracomment>A rate change from a payment before the first to come: %2 is the first payment to come.</extracomment>
        <translation>%1 necesita una de las cuotas por venir, %2 o posterior.</translation>
    </message>
    <message>
        <source>%1 comes too late: the loan is paid off with payment %2.</source>
        <extracomment>A rate change from a payment that the loan never reaches: %2 is the payment that clears it.</extracomment>
        <translation>%1 llega tarde: el préstamo queda pagado con la cuota %2.</translation>
    </message>
    <message>
        <source>%1 is the payment of a rate change before it: each change needs a payment of its own.</source>
        <translation>%1 es la cuota de un cambio de tipo anterior: cada cambio necesita una cuota propia.</translation>
    </message>
    <message>
        <source>%1 needs a rate above 0 %.</source>
        <translation>%1 necesita un tipo mayor que 0 %.</translation>
    </message>
    <message>
        <source>%1 is too large a rate to work out a payment at.</source>
        <translation>%1 es un tipo demasiado alto para calcular una cuota.</translation>
    </message>
    <message>
        <source>%1 is too small a rate to work out a payment at.</source>
        <translation>%1 es un tipo demasiado bajo para calcular una cuota.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of payments.</source>
        <translation>%1 necesita un número entero de cuotas.</translation>
    </message>
    <message>
        <source>%1 needs a number of payments above 0.</source>
        <translation>%1 necesita un número de cuotas mayor que 0.</translation>
    </message>
    <message>
        <source>%1 takes the loan past %2 payments in all.</source>
        <extracomment>%2 is the most payments a schedule lists (1,200).</extracomment>
        <translation>%1 lleva el préstamo más allá de %2 cuotas en total.</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <comment>a rate</comment>
        <extracomment>A change of a loan&apos;s rate, in a document&apos;s heading and its file&apos;s name: %1 the rate with its &quot;%&quot;, %2 the payment it holds from.</extracomment>
        <translation>%1 desde la cuota %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 from payment %2 over %3 payments</source>
        <extracomment>A change of a loan&apos;s rate with a new term, in a document&apos;s heading and its file&apos;s name: %1 the rate with its &quot;%&quot;, %2 the payment it holds from, %3 the payments of the new term.</extracomment>
        <translation>
            <numerusform>%1 desde la cuota %2 en %3 cuota</numerusform>
            <numerusform>%1 desde la cuota %2 en %3 cuotas</numerusform>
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
        <translation>%1 desde la cuota %2</translation>
    </message>
    <message>
        <source>Payments of %1, then %2</source>
        <extracomment>The totals of a loan whose rate changes begin with the payments: %1 the payment as agreed, %2 the new payments, each from when (&quot;$ 1,375.33 from payment 61&quot;).</extracomment>
        <translation>Cuotas de %1, después %2</translation>
    </message>
    <message>
        <source>%1 of interest, %2 more than as agreed</source>
        <extracomment>%1 the interest in all, %2 how much more than with the loan as agreed.</extracomment>
        <translation>%1 de intereses, %2 más de lo acordado</translation>
    </message>
    <message>
        <source>%1 of interest, %2 less than as agreed</source>
        <extracomment>%1 the interest in all, %2 how much less than with the loan as agreed.</extracomment>
        <translation>%1 de intereses, %2 menos de lo acordado</translation>
    </message>
    <message>
        <source>%1 of interest, as much as agreed</source>
        <extracomment>%1 the interest in all, the same as with the loan as agreed.</extracomment>
        <translation>%1 de intereses, lo mismo que lo acordado</translation>
    </message>
    <message>
        <source>%1, with %2 of extras</source>
        <extracomment>The interest of a loan (%1) with the extras paid in all (%2).</extracomment>
        <translation>%1, con %2 de pagos extra</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 the payments (&quot;Payments of $ 1,199.10, then $ 1,375.33 from payment 61&quot;), %2 the interest.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1; paid off with payment %2, as agreed: %3.</source>
        <extracomment>%1 the payments, %2 the payment that clears the loan, %3 the interest and extras.</extracomment>
        <translation>%1; pagado con la cuota %2, según lo acordado: %3.</translation>
    </message>
    <message>
        <source>%1; paid off with payment %2 instead of %3, %4 sooner: %5.</source>
        <extracomment>%1 the payments, %2 the payment that clears the loan, %3 the last as agreed, %4 how much sooner (&quot;9 years&quot;), %5 the interest (and extras).</extracomment>
        <translation>%1; pagado con la cuota %2 en vez de %3, %4 antes: %5.</translation>
    </message>
    <message>
        <source>%1; paid off with payment %2 instead of %3, %4 later: %5.</source>
        <extracomment>%1 the payments, %2 the payment that clears the loan, %3 the last as agreed, %4 how much later (&quot;5 years&quot;), %5 the interest (and extras).</extracomment>
        <translation>%1; pagado con la cuota %2 en vez de %3, %4 después: %5.</translation>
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
        <translation>Extra al mes</translation>
    </message>
    <message>
        <source>from payment</source>
        <extracomment>…from the payment with the number typed after these words on.</extracomment>
        <translation>desde la cuota</translation>
    </message>
    <message>
        <source>One-time extra</source>
        <extracomment>An amount paid on top of one payment…</extracomment>
        <translation>Pago extra único</translation>
    </message>
    <message>
        <source>with payment</source>
        <extracomment>…with the payment whose number is typed after these words.</extracomment>
        <translation>con la cuota</translation>
    </message>
    <message>
        <source>Paid off within</source>
        <extracomment>The years within which the loan is to be paid off; &quot;years&quot; follows the field.</extracomment>
        <translation>Pagado en</translation>
    </message>
    <message>
        <source>Deposit each month</source>
        <extracomment>Savings: an amount deposited at the end of every month.</extracomment>
        <translation>Aportación mensual</translation>
    </message>
    <message>
        <source>An amount paid on top of every payment, to the principal; the loan ends sooner</source>
        <translation>Un importe pagado además de cada cuota, a la amortización; el préstamo termina antes</translation>
    </message>
    <message>
        <source>The first payment with the extra; the first to come when left empty</source>
        <translation>La primera cuota con el extra; vacío, la próxima</translation>
    </message>
    <message>
        <source>An amount paid once on top of a payment, to the principal</source>
        <translation>Un importe pagado una vez además de una cuota, a la amortización</translation>
    </message>
    <message>
        <source>The payment the one-time extra comes with; the first to come when left empty</source>
        <translation>La cuota del pago extra único; vacío, la próxima</translation>
    </message>
    <message>
        <source>The least extra each month that pays the loan off within these years</source>
        <translation>El menor extra mensual que paga el préstamo en estos años</translation>
    </message>
    <message>
        <source>An amount deposited at the end of every month, growing with the savings</source>
        <translation>Un importe aportado al final de cada mes, que crece con el ahorro</translation>
    </message>
    <message>
        <source>years</source>
        <extracomment>After the field of years to pay a loan off within. A word whose first letter reaches left of its place (the hook of a j) may start with a thin space (U+2009), so that the letter is not cut.</extracomment>
        <translation>años</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Button: takes the extra each month that pays the loan off in time into the entries above.</extracomment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Pay this extra each month, from the first payment to come</source>
        <translation>Pagar este extra cada mes, desde la próxima cuota</translation>
    </message>
</context>
<context>
    <name>WindowDrag</name>
    <message>
        <source>Move window</source>
        <translation>Mover la ventana</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Copyright %1 2026 Morvane. All rights reserved. Tallimo is provided as is, without warranty of any kind.</source>
        <extracomment>%1 is the copyright sign.</extracomment>
        <translation>Copyright %1 2026 Morvane. Todos los derechos reservados. Tallimo se ofrece sin garantía alguna.</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>Acerca de Tallimo</translation>
    </message>
    <message>
        <source>Tallimo logo</source>
        <translation>Logotipo de Tallimo</translation>
    </message>
    <message>
        <source>Financial calculating software by Morvane</source>
        <translation>Software de cálculo financiero de Morvane</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The tool tip of the &quot;X&quot; that closes the window.</extracomment>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>frmSchedule</name>
    <message>
        <source>Tallimo Schedule</source>
        <extracomment>The window&apos;s title: the product&apos;s name and the table behind a result (every payment of a loan, or savings year by year).</extracomment>
        <translation>Desglose de Tallimo</translation>
    </message>
    <message>
        <source>Schedule</source>
        <extracomment>What assistive technology calls the table: every payment of a loan, or savings year by year.</extracomment>
        <translation>Desglose</translation>
    </message>
    <message>
        <source>Chart</source>
        <extracomment>What assistive technology calls the chart beside the table.</extracomment>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button: puts the whole table on the clipboard.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the whole table, to paste into a spreadsheet</source>
        <translation>Copiar toda la tabla para pegarla en una hoja de cálculo</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the window.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Balance at each year&apos;s end</source>
        <comment>loan</comment>
        <extracomment>A loan&apos;s chart: what is still owed at the end of each year.</extracomment>
        <translation>Pendiente al final de cada año</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>loan</comment>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Each year&apos;s payments</source>
        <extracomment>A loan&apos;s chart: each year&apos;s payments, split into the part that repays the loan and the interest.</extracomment>
        <translation>Cuotas de cada año</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>repaid</comment>
        <translation>Amortización</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>loan</comment>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Balance at each year&apos;s end</source>
        <comment>savings</comment>
        <extracomment>A savings chart: the deposit with its interest at the end of each year.</extracomment>
        <translation>Saldo al final de cada año</translation>
    </message>
    <message>
        <source>Total at each year&apos;s end</source>
        <extracomment>A simple-interest chart: the principal and the interest to date at the end of each year.</extracomment>
        <translation>Total al final de cada año</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>deposit</comment>
        <extracomment>The parts of a savings chart: the deposit, and the interest earned on it.</extracomment>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>savings</comment>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Effective Rate</source>
        <translation>TAE</translation>
    </message>
    <message>
        <source>∞</source>
        <extracomment>Under the bar of the continuously compounded rate, where the others have their number of compoundings per year: the sign of infinity.</extracomment>
        <translation>∞</translation>
    </message>
    <message>
        <source>Effective rate by compoundings</source>
        <extracomment>The chart of the effective rate of one nominal rate, compounded 1, 2, 4, 12, 52 and 365 times a year and continuously.</extracomment>
        <translation>TAE según capitalizaciones al año</translation>
    </message>
    <message>
        <source>As agreed</source>
        <extracomment>In a loan&apos;s chart with extra payments or rate changes: the balance of the loan as agreed.</extracomment>
        <translation>Según lo acordado</translation>
    </message>
    <message>
        <source>Deposits</source>
        <extracomment>A part of a savings chart: the deposits made each month, to date.</extracomment>
        <translation>Aportaciones</translation>
    </message>
    <message>
        <source>Without deposits</source>
        <extracomment>In a savings chart with deposits: the balance without them.</extracomment>
        <translation>Sin aportaciones</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <extracomment>Button: asks where to save the schedule as a PDF document (the title, totals, chart and every row).</extracomment>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>Save the schedule as a PDF document, with its chart and every row</source>
        <translation>Guardar el desglose como documento PDF, con su gráfico y todas las filas</translation>
    </message>
    <message>
        <source>Print…</source>
        <extracomment>Button: opens the print dialog to print the schedule.</extracomment>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print the schedule, with its chart and every row</source>
        <translation>Imprimir el desglose, con su gráfico y todas las filas</translation>
    </message>
</context>
</TS>
